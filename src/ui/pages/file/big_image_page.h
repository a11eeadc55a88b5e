#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>

class ClickableWidget;
class FilePreview;
class QLabel;
class QStackedWidget;

// Stored files shown one at a time over the whole page. With several, the mouse wheel, the arrow
// keys, a horizontal drag and the side arrows move between them; Esc closes the page. A file's
// preview is built when it is first shown.
class BigImagePage : public QWidget {
    Q_OBJECT
public:
    BigImagePage(const QStringList &urls, int initialPage, const QStringList &fileSuffixes,
                 QWidget *parent = nullptr);
    // From the route's argument {"urls", "initialPage", "fileSuffixes"}.
    static BigImagePage *fromArgument(const QVariant &argument);

    int count() const { return int(urls_.size()); }
    const QStringList &urls() const { return urls_; }
    const QStringList &fileSuffixes() const { return suffixes_; }
    // The position shown, or -1 when the page is empty.
    int currentIndex() const;
    void showIndex(int index);
    FilePreview *currentPreview() const;

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildPager(int initialPage);
    ClickableWidget *createArrow(bool forward);
    FilePreview *previewAt(int index);
    void step(int delta);
    void refreshControls();
    void placeControls();

    QStringList urls_;
    QStringList suffixes_;
    QStackedWidget *pager_ = nullptr;
    QList<FilePreview *> previews_;
    ClickableWidget *back_ = nullptr;
    ClickableWidget *forward_ = nullptr;
    QLabel *counter_ = nullptr;
    int wheelAngle_ = 0;
    QPoint dragStart_;
    bool dragging_ = false;
};
