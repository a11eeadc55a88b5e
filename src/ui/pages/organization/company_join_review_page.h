#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class AddressService;
class ApplyJoinCompanyReviewModel;
class OverlayDialog;
class QPushButton;
class QScrollArea;
class ReviewStatusCard;
struct CompanyJoinReviewInfoDetail;

// The result of one join application: its state with the time and picture, the reason of a
// refusal, and "取消申请" while it waits or "重新提交" after a refusal.
class CompanyJoinReviewPage : public QWidget {
    Q_OBJECT
public:
    CompanyJoinReviewPage(AddressService &service, QString joinId, QWidget *parent = nullptr);

    // Opens it in the side window "申请结果"; `closed` runs when the window closes.
    static OverlayDialog *show(QWidget *context, AddressService &service, QString joinId,
                               std::function<void()> closed = {});

    ApplyJoinCompanyReviewModel &model() const { return *model_; }
    // The parts shown; null where the state has none.
    ReviewStatusCard *statusCard() const { return statusCard_; }
    QWidget *reasonCard() const { return reasonCard_; }
    QPushButton *actionButton() const { return actionButton_; }

private:
    void rebuild();
    QWidget *buildColumn(const CompanyJoinReviewInfoDetail &detail);
    QWidget *buildReasonCard(const CompanyJoinReviewInfoDetail &detail);
    QPushButton *buildActionButton(const QString &text);
    QCoro::Task<> withdraw();
    QCoro::Task<> resubmit();
    void closeWindow();

    QString joinId_;
    std::shared_ptr<ApplyJoinCompanyReviewModel> model_;
    QScrollArea *scroll_;
    ReviewStatusCard *statusCard_ = nullptr;
    QWidget *reasonCard_ = nullptr;
    QPushButton *actionButton_ = nullptr;
    bool acting_ = false;
};
