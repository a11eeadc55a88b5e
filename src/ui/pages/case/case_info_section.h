#pragma once

#include "model/entity/case/external_mediation_info.h"

#include <QWidget>

class MyScrollView;
class QVBoxLayout;

// The case detail's "案件信息": the case's figures, the agreement reached so far with its
// notarization files, the debtor, the creditor and the mediation record, group by group.
class CaseInfoSection : public QWidget {
    Q_OBJECT
public:
    explicit CaseInfoSection(QWidget *parent = nullptr);

    // Shows a loaded detail; none leaves the section empty.
    void setDetail(const std::optional<ExternalMediationInfo> &detail);

    static constexpr int cellWidth = 320;

    // Whether the detail shows its "还款协议" group.
    static bool showsAgreement(const ExternalMediationInfo &detail);

private:
    void addGroup(const QString &title, QWidget *body);
    void addDivider();
    QWidget *basicGroup(const ExternalMediationInfo &detail);
    QWidget *agreementGroup(const ExternalMediationInfo &detail);
    QWidget *debtorGroup(const ExternalMediationInfo &detail);
    QWidget *creditorGroup(const ExternalMediationInfo &detail);
    QWidget *recordLine(const ExternalMediationInfo &detail);

    MyScrollView *scroll_;
    QWidget *column_;
    QVBoxLayout *columnLayout_;
};
