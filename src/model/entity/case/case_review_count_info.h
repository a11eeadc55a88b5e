#pragma once

#include "model/entity/case/case_review_status.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

// How many updates are in one review state.
struct CaseReviewCountInfo {
    std::optional<CaseReviewStatus> status;  // none for a key that is no state
    qint64 count = 0;

    // One entry per member of the map, in the order of `keyOrder` (the keys as the server wrote
    // them; the map's own order for keys it does not name). A count that is no whole number of at
    // least 0 throws DecodeError.
    static QList<CaseReviewCountInfo> listFromMap(const QJsonObject &map, const QStringList &keyOrder = {});
};
