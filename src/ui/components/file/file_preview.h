#pragma once

#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

class MyImageView;
class PdfPreview;
class QLabel;
class QPlainTextEdit;
class QStackedLayout;
class RingIndicator;

// A stored file shown whatever its kind: PDFs (and Word documents, converted by the server) in a PDF
// view, text files as text, anything else as a picture; "文件不存在" without an id and "加载失败"
// when the document cannot be loaded.
class FilePreview : public QWidget {
    Q_OBJECT
public:
    enum class Shown { missing, loading, pdf, text, picture, failed };

    explicit FilePreview(QWidget *parent = nullptr);

    void setFile(const std::optional<QString> &fileId, const std::optional<QString> &extension);
    Shown shown() const { return shown_; }
    // Why the file could not be shown, as the server said it; empty when it gave no reason.
    QString failureReason() const;

    PdfPreview *pdfView() const { return pdfView_; }
    QPlainTextEdit *textView() const { return textView_; }
    MyImageView *pictureView() const { return pictureView_; }

Q_SIGNALS:
    void shownChanged(FilePreview::Shown shown);

private:
    enum class Source { file, convertedWord };
    // The bytes of the file or its conversion; none on failure or an empty answer, with the
    // server's reason when it refused.
    struct Fetched {
        std::optional<QByteArray> bytes;
        QString failureReason;
    };

    QCoro::Task<> loadPdf(QString fileId, Source source, int generation);
    QCoro::Task<> loadText(QString fileId, int generation);
    static QCoro::Task<Fetched> fetch(QString fileId, Source source);
    void showPage(Shown shown, QWidget *page);
    void showFailure(const QString &reason);
    QLabel *createMessage(const QString &text);
    QWidget *createFailure();
    QWidget *createLoading();

    QStackedLayout *pages_;
    QLabel *missing_;
    QLabel *failureReason_ = nullptr;
    QWidget *failed_;
    QWidget *loading_;
    RingIndicator *ring_;
    PdfPreview *pdfView_ = nullptr;
    QPlainTextEdit *textView_ = nullptr;
    MyImageView *pictureView_ = nullptr;
    Shown shown_ = Shown::missing;
    // Tells an answer for an earlier file from the current one.
    int generation_ = 0;
};
