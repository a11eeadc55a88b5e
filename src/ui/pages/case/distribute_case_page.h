#pragma once

#include "model/entity/session/user_info.h"
#include "view_model/case/case_services.h"
#include "view_model/case/external_mediation_delay_or_distribute_model.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class AppBottomButton;
class CompanySelectModel;
class LabelledTextField;
class OverlayDialog;
class QScrollArea;

// Hands the selected cases on to a member of the selected organization: the case numbers as
// chips, the member chosen from an action sheet, and "保存". A successful hand-on closes its
// window with true.
class DistributeCasePage : public QWidget {
    Q_OBJECT
public:
    // "caseId" → "caseNo" of the cases to hand on, in order.
    using CaseNumbers = QList<QPair<QString, QString>>;

    DistributeCasePage(CaseNumbers caseNumbers, std::shared_ptr<CompanySelectModel> companies, CaseServices services,
                       QWidget *parent = nullptr);

    // Opens the page in the right-hand side window "案件转派" for the application's selected
    // organization; `closed` gets true after a successful hand-on, false otherwise.
    static OverlayDialog *show(QWidget *context, CaseNumbers caseNumbers, std::function<void(bool)> closed,
                               std::shared_ptr<CompanySelectModel> companies, CaseServices services);

    ExternalMediationDelayOrDistributeModel &model() const { return *model_; }
    LabelledTextField *mediatorField() const { return mediator_; }
    QScrollArea *caseNumberBand() const { return band_; }
    AppBottomButton *saveButton() const { return save_; }
    const std::optional<UserInfo> &chosenMember() const { return chosen_; }

    static constexpr int bandHeight = 120;

private:
    QWidget *buildContent();
    QWidget *buildCard();
    QScrollArea *buildCaseNumberBand();
    void loadMembers();
    void chooseMember();
    QCoro::Task<> save();
    void closeWindow(bool handedOn);

    CaseNumbers caseNumbers_;
    std::shared_ptr<CompanySelectModel> companies_;
    std::shared_ptr<ExternalMediationDelayOrDistributeModel> model_;
    std::optional<UserInfo> chosen_;
    QScrollArea *band_ = nullptr;
    LabelledTextField *mediator_ = nullptr;
    AppBottomButton *save_ = nullptr;
};
