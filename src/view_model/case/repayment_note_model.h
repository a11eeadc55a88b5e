#pragma once

#include "model/entity/case/repayment_info.h"
#include "view_model/base/base_model.h"

#include <QString>
#include <QStringList>

#include <optional>

class CaseService;

// The repayment bill of one case: the agreement with its repayments.
class RepaymentNoteModel : public BaseModel {
    Q_OBJECT
public:
    // The proofs of one repayment: their addresses and, for each, the extension of its file name.
    struct Proofs {
        QStringList urls;
        QStringList extensions;
    };

    explicit RepaymentNoteModel(CaseService &service);

    const std::optional<RepaymentInfo> &info() const { return info_; }

    QCoro::Task<> getRepaymentBill(QString caseId);

    // None when the record has no addresses or no names. Addresses and names are paired in order;
    // those left over on the longer side are left out.
    static std::optional<Proofs> proofsOf(const RepaymentRecord &record);

private:
    CaseService &service_;
    std::optional<RepaymentInfo> info_;
};
