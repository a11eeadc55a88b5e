/*
 * Builds the organization search body by wrapping the keyword and the build's app name in a
 * CasePageQuery. This gives it the same paged layout as case queries.
 */
#include "model/entity/organization/organization_search.h"

#include "config/build_config.h"
#include "model/entity/case/case_page_query.h"

QJsonObject OrganizationSearch::toJson() const {
    const QJsonObject example{{QStringLiteral("appName"), buildConfig().appName},
                              {QStringLiteral("companyCondition"), keyword}};
    // pageSize is always the fixed 20.
    return CasePageQuery{pageNumber, pageSize, example}.toJson();
}
