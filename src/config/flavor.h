#pragma once

// Build flavours, in their defined order.
enum class Flavor { production, staging, develop };
