/*
 * Loads one case's repayment bill through CaseService, and splits a repayment's proof fields into
 * paired addresses and file extensions. getRepaymentBill shows the busy view meanwhile. On failure
 * it sets the error state without a toast and keeps the previous info.
 */
#include "view_model/case/repayment_note_model.h"

#include "net/service/case_service.h"
#include "util/file_util.h"

RepaymentNoteModel::RepaymentNoteModel(CaseService &service) : service_(service) {}

QCoro::Task<> RepaymentNoteModel::getRepaymentBill(QString caseId) {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        RepaymentInfo info = co_await service_.getMediationRepaymentBill(caseId);
        info_ = std::move(info);
        setIdle();
    } catch (...) {
        setError(std::current_exception());
    }
}

std::optional<RepaymentNoteModel::Proofs> RepaymentNoteModel::proofsOf(const RepaymentRecord &record) {
    if (!record.certificateUrl || !record.certificateName) {
        return std::nullopt;
    }
    // Both fields are separated by ';'. For example, "a;b;c" with "x.jpg;y.pdf" gives two pairs
    // and drops "c". An empty field splits into one empty entry.
    const QStringList urls = record.certificateUrl->split(QLatin1Char(';'));
    const QStringList names = record.certificateName->split(QLatin1Char(';'));
    const qsizetype pairs = std::min(urls.size(), names.size());
    Proofs proofs;
    for (qsizetype i = 0; i < pairs; ++i) {
        proofs.urls.append(urls.at(i));
        proofs.extensions.append(FileUtil::fileExtension(names.at(i)));
    }
    return proofs;
}
