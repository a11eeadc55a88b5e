#pragma once

#include "ui/components/review_status_card.h"
#include "view_model/case/case_review_model.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class MediateService;
class OverlayDialog;
class QLabel;
class QPushButton;
class QScrollArea;

// One submitted update and its review: the state with its time and picture, what was submitted
// with its files, "取消申请" while it waits and the reviewer's reason after a rejection.
class CaseReviewDetailPage : public QWidget {
    Q_OBJECT
public:
    CaseReviewDetailPage(std::optional<QString> reviewId, MediateService &service, QWidget *parent = nullptr);

    // Opens the review in the right-hand side window "审核详情"; `closed` runs when it closes.
    static OverlayDialog *show(QWidget *context, std::optional<QString> reviewId, MediateService &service,
                               std::function<void()> closed = {});

    // The picture of each state under "assets/images/".
    static QString illustrationOf(CaseReviewStatus status);

    CaseReviewModel &model() const { return *model_; }
    QString reviewId() const { return reviewId_; }
    // The parts of the shown review; null before it is shown or where its state has none.
    QLabel *stateLabel() const { return stateLabel_; }
    QLabel *timeLine() const { return timeLine_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QWidget *reasonCard() const { return reasonCard_; }

private:
    void rebuild();
    QWidget *buildColumn(const CaseReviewInfo &info, CaseReviewStatus status);
    QWidget *headerCard(const CaseReviewInfo &info, CaseReviewStatus status);
    static ReviewStatusCard::TimeLine timeLineOf(const CaseReviewInfo &info, CaseReviewStatus status);
    QWidget *reviewCard(const CaseReviewInfo &info);
    QWidget *cancelRow();
    QWidget *buildReasonCard(const CaseReviewInfo &info);
    QCoro::Task<> withdraw();

    QString reviewId_;
    std::shared_ptr<CaseReviewModel> model_;
    QScrollArea *scroll_;
    QLabel *stateLabel_ = nullptr;
    QLabel *timeLine_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QWidget *reasonCard_ = nullptr;
    bool withdrawing_ = false;
};
