/*
 * Shows an update's attached files under a title that depends on its case stage. The constructor
 * asks titleOf for the title first. An empty title hides the widget and returns early, leaving
 * both title() and files() null, so callers must expect null for stages other than agreement and
 * repayment.
 */
#include "ui/pages/case/case_review_files_view.h"

#include "ui/components/file/file_thumbnail_list.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QVBoxLayout>

CaseReviewFilesView::CaseReviewFilesView(const CaseReviewInfo &info, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("caseReviewFiles"));
    const QString title = titleOf(info.caseStage);
    if (title.isEmpty()) {
        setVisible(false);
        return;
    }
    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("reviewFilesTitle"));
    Theme::styleText(title_, 13, Theme::black());
    files_ = new FileThumbnailList(this);
    files_->setFiles(info.annexEntityList);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(title_);
    layout->addWidget(files_);
}

// Every stage not listed here falls to the empty title, which hides the view.
QString CaseReviewFilesView::titleOf(ExternalMediationStatus stage) {
    switch (stage) {
    case ExternalMediationStatus::repaymentAgreement:
        return QStringLiteral("附件上传（司法公证）");
    case ExternalMediationStatus::repayment:
        return QStringLiteral("附件上传（还款凭证）");
    default:
        return QString();
    }
}
