#pragma once

#include <QString>

#include <optional>

// The two kinds of articles the platform publishes, as the lists ask for them.
enum class InformationType { recommend, notice };

// The search type of a list: none for the recommended news, "1" for the notices.
std::optional<QString> informationSearchType(InformationType type);
