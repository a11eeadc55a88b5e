#pragma once

#include "model/entity/case/case_review_status.h"

#include <QJsonObject>
#include <QList>

#include <optional>

// How many updates are in one review state.
struct CaseReviewCountInfo {
    std::optional<CaseReviewStatus> status;  // none for a key that is no state
    int count = 0;

    // One entry per member of the map, in the map's order; each count read leniently.
    static QList<CaseReviewCountInfo> listFromMap(const QJsonObject &map);
};
