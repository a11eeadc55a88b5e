#pragma once

#include <QWidget>

// A text that wraps to at most `maxLines` lines, the last one ending in "…" when the text does not fit;
// the whole text is then its tooltip.
class LineClampedLabel : public QWidget {
    Q_OBJECT
public:
    LineClampedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // The lines as shown.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList linesFor(int width) const;

    QString text_;
    int maxLines_;
};
