#pragma once

#include "model/entity/home/mediation_performance_info.h"
#include "model/entity/case/repayment_info.h"
#include "model/entity/case/repayment_search.h"
#include "model/entity/case/repayment_search_condition.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/order-service" repayments of the organization's cases, and the home page's figures.
class CaseService {
public:
    explicit CaseService(BaseHttp &client);
    static CaseService &instance();

    static constexpr int repaymentPageSize = 20;

    QCoro::Task<QList<RepaymentInfo>> getMediationRepaymentList(int pageNumber, RepaymentSearch search);
    // The counts per state for the search's organization and text (its state is not sent).
    QCoro::Task<RepaymentSearchCondition> getMediationRepaymentSearchCondition(RepaymentSearch search);
    QCoro::Task<RepaymentInfo> getMediationRepaymentBill(QString caseId);
    QCoro::Task<MediationPerformanceInfo> getMediationPerformance(QString companyId);

private:
    BaseHttp &client_;
};
