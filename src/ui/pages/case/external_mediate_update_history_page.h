#pragma once

#include "model/entity/case/case_review_info.h"

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class ExternalMediationInfoModel;
class MyScrollView;

// The case detail's "更新记录": the submitted updates of the case as a timeline, each entry
// opening into its review items, files and times; an update under review can be withdrawn.
class ExternalMediateUpdateHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit ExternalMediateUpdateHistoryPage(std::shared_ptr<ExternalMediationInfoModel> model,
                                              QWidget *parent = nullptr);

    // Builds the entries again from the model's histories.
    void rebuild();

private:
    QWidget *entry(int index, const CaseReviewInfo &history);
    QWidget *entryHeader(const CaseReviewInfo &history);
    QWidget *entryCard(const CaseReviewInfo &history);
    QWidget *timeLine(const CaseReviewInfo &history, QWidget *parent);
    QCoro::Task<> cancel(CaseReviewInfo history);

    std::shared_ptr<ExternalMediationInfoModel> model_;
    MyScrollView *scroll_;
    QWidget *column_;
};
