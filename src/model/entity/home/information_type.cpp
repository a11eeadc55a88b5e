/*
 * Gives the search type each article list sends.
 */
#include "model/entity/home/information_type.h"

std::optional<QString> informationSearchType(InformationType type) {
    switch (type) {
    case InformationType::notice:
        return QStringLiteral("1");
    case InformationType::recommend:
        // The recommended list sends no type, so it gets none.
        break;
    }
    return std::nullopt;
}
