#pragma once

#include "model/entity/case/external_mediation_info.h"
#include "view_model/case/case_services.h"

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class CardDialog;
class CaseInfoSection;
class CompanySelectModel;
class CountedTextEdit;
class ExternalMediateUpdateHistoryPage;
class ExternalMediationInfoModel;
class MediationContactListPage;
class OverlayDialog;
class QPushButton;
class QStackedWidget;
class SubsidyRuleSection;

// "案件详情": everything about one case in four sections (case information, contacts, update
// history, subsidy rule) and the actions a mediator takes on it.
class ExternalMediationDetailPage : public QWidget {
    Q_OBJECT
public:
    enum Section { caseInfo = 1, contacts, history, subsidyRule };

    ExternalMediationDetailPage(ExternalMediationInfo listCase, std::shared_ptr<CompanySelectModel> companies,
                                CaseServices services, QWidget *parent = nullptr);

    // The route's builder: a page for an ExternalMediationInfo argument.
    static QWidget *fromArgument(const QVariant &argument, std::shared_ptr<CompanySelectModel> companies,
                                 CaseServices services);
    static bool acceptsArgument(const QVariant &argument);

    ExternalMediationInfoModel &model() const { return *model_; }
    int currentSection() const { return section_; }
    void showSection(int section);
    QWidget *actionBar() const { return actionBar_; }
    QPushButton *actionButton(const QString &text) const;
    CaseInfoSection *caseInfoSection() const { return caseInfo_; }
    SubsidyRuleSection *subsidyRuleSection() const { return subsidyRule_; }
    MediationContactListPage *contactSection() const { return contacts_; }

    // The record editor: a centred dialog with the current record, saved with its confirm action.
    CardDialog *editRecord();
    // "提交更新": the update form in its side window.
    OverlayDialog *openUpdate();
    // "联系人管理": the contact list in editing mode in its side window.
    OverlayDialog *openContacts();

private:
    QWidget *buildContent();
    QWidget *buildSectionButtons();
    QWidget *buildActionBar();
    void showDetail();
    void showContacts(const QString &debtorIdCard);
    QCoro::Task<> giveBack();
    QCoro::Task<> saveRecord(QPointer<CardDialog> dialog, QString text);
    void closePage();

    std::shared_ptr<CompanySelectModel> companies_;
    CaseServices services_;
    std::shared_ptr<ExternalMediationInfoModel> model_;
    int section_ = caseInfo;
    QList<QPushButton *> sectionButtons_;
    QStackedWidget *sections_ = nullptr;
    CaseInfoSection *caseInfo_ = nullptr;
    QWidget *contactHolder_ = nullptr;
    MediationContactListPage *contacts_ = nullptr;
    QString contactsIdCard_;
    ExternalMediateUpdateHistoryPage *history_ = nullptr;
    SubsidyRuleSection *subsidyRule_ = nullptr;
    QWidget *actionBar_ = nullptr;
};
