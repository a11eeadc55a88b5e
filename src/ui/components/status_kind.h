#pragma once

// How a review state looks: the colours of its status chip and the picture of its status card.
// warning: waiting (orange); success: passed (green); fail: refused (red); cancel: withdrawn (grey).
enum class StatusKind { warning, success, fail, cancel };
