#pragma once

#include "model/entity/case/external_mediation_info.h"

#include <QJsonObject>
#include <QList>

// One page of cases.
struct ExternalMediationResponse {
    QList<ExternalMediationInfo> content;
    int totalElements = 0;  // cases matching the search over all pages

    // "content" that is not a list reads as an empty page; throws DecodeError when a case does not decode.
    static ExternalMediationResponse fromJson(const QJsonObject &page);
};
