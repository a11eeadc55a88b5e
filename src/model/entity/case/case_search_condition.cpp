/*
 * Gets the county through the case search's area rule, reading an absent address as empty.
 */
#include "model/entity/case/case_search_condition.h"

#include "model/entity/case/external_mediation_search.h"

std::optional<QString> CaseSearchCondition::countyAddress() const {
    return ExternalMediationSearch::areaNameOf(address.value_or(QString()));
}
