#pragma once

#include "model/entity/case/external_mediation_info.h"
#include "model/entity/case/payment_mode.h"
#include "model/entity/case/repayment_info.h"
#include "view_model/case/payee_info.h"

#include <QWidget>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class AppBottomButtons;
class ChoiceBox;
class CompanySelectModel;
class ExternalMediateUpdateModel;
class FileBulkUploadController;
class InstalmentSchedulePreview;
class LabelledTextField;
class MediateService;
class MultiFileUploadView;
class QLabel;
class QVBoxLayout;
class ViewModelHost;

// "案件更新": reports an agreement reached with the debtor or a repayment made, with its proof,
// for review. After a successful submission the form gives way to the review of what was sent.
class ExternalMediateUpdatePage : public QWidget {
    Q_OBJECT
public:
    // What the form's fields are called for each kind of update.
    struct Titles {
        QString mode;
        QString payee;
        QString amount;
        QString date;
        QString proof;
    };
    static Titles titlesFor(bool repayment);

    ExternalMediateUpdatePage(ExternalMediationInfo info, std::shared_ptr<CompanySelectModel> companies,
                              MediateService &service, QWidget *parent = nullptr);

    ExternalMediateUpdateModel &model() const { return *model_; }
    bool isRepayment() const { return repayment_; }
    const RepaymentInfo &repaymentInfo() const { return repaymentInfo_; }
    FileBulkUploadController *uploads() const { return uploads_; }
    LabelledTextField *modeField() const { return mode_; }
    LabelledTextField *accountField() const { return account_; }
    LabelledTextField *payeeField() const { return payee_; }
    LabelledTextField *amountField() const { return amount_; }
    LabelledTextField *dateField() const { return date_; }
    ChoiceBox *agreementChoice() const { return agreementChoice_; }
    ChoiceBox *repaymentChoice() const { return repaymentChoice_; }
    InstalmentSchedulePreview *schedulePreview() const { return schedule_; }
    AppBottomButtons *buttons() const { return buttons_; }
    bool isSubmitting() const { return submitting_; }
    // The review shown after a successful submission; none before.
    QWidget *reviewDetail() const { return review_; }
    // Says that the outcome of the last submission is unknown; hidden otherwise.
    QLabel *lostSubmissionNotice() const { return lostNotice_; }

    void setSubmitType(bool repayment);
    void setPaymentMode(PaymentModeEnum mode);
    void setInstalmentCount(int count);
    void setPayee(int index);
    void setDate(const QDate &date);
    // "提交": checks the form and sends it; does nothing while a submission runs.
    void submit();

private:
    QWidget *buildForm();
    QLabel *buildLostNotice();
    QWidget *caseCard();
    QWidget *typeCard();
    QWidget *inputCard();
    QWidget *proofCard();
    QWidget *card(const QString &name);
    void applyTitles();
    void chooseMode();
    void choosePayee();
    void chooseDate();
    void refreshSchedule();
    // The first failed check's message, shown as its toast; none when the form can be sent.
    bool checkForm();
    RepaymentInfo completedRepaymentInfo() const;
    QCoro::Task<> send();
    // `requested`: the user asked for this check (the automatic one after the loss is not).
    QCoro::Task<> checkLostSubmission(bool requested);
    void showLostNotice(const QString &text);
    void setBlocked(bool blocked);
    void showReview(const QString &reviewId);
    void closeWindow();

    MediateService &service_;
    ExternalMediationInfo info_;
    std::shared_ptr<ExternalMediateUpdateModel> model_;
    bool repayment_ = false;
    std::optional<PaymentModeEnum> paymentMode_;
    std::optional<PayeeInfo> payeeInfo_;
    RepaymentInfo repaymentInfo_;
    bool submitting_ = false;

    ViewModelHost *host_ = nullptr;
    QLabel *lostNotice_ = nullptr;
    FileBulkUploadController *uploads_;
    ChoiceBox *agreementChoice_ = nullptr;
    ChoiceBox *repaymentChoice_ = nullptr;
    LabelledTextField *mode_ = nullptr;
    LabelledTextField *account_ = nullptr;
    LabelledTextField *payee_ = nullptr;
    LabelledTextField *amount_ = nullptr;
    LabelledTextField *date_ = nullptr;
    QWidget *inputCard_ = nullptr;
    QVBoxLayout *inputLayout_ = nullptr;
    InstalmentSchedulePreview *schedule_ = nullptr;
    QLabel *proofTitle_ = nullptr;
    MultiFileUploadView *proofView_ = nullptr;
    AppBottomButtons *buttons_ = nullptr;
    QWidget *review_ = nullptr;
};
