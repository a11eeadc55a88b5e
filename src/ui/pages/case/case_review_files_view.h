#pragma once

#include "model/entity/case/case_review_info.h"

#include <QWidget>

class FileThumbnailList;
class QLabel;

// The files of an update under their title: the notarization of an agreement or the proof of a
// repayment, each opening the viewer. Hidden for any other stage.
class CaseReviewFilesView : public QWidget {
    Q_OBJECT
public:
    explicit CaseReviewFilesView(const CaseReviewInfo &info, QWidget *parent = nullptr);

    // "附件上传（司法公证）", "附件上传（还款凭证）", or "" for a stage without files.
    static QString titleOf(ExternalMediationStatus stage);

    QLabel *title() const { return title_; }
    FileThumbnailList *files() const { return files_; }

private:
    QLabel *title_ = nullptr;
    FileThumbnailList *files_ = nullptr;
};
