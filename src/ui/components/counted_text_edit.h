#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// A multi-line field that takes at most `maxLength` characters and shows "n/max" below it.
class CountedTextEdit : public QWidget {
    Q_OBJECT
public:
    CountedTextEdit(int maxLength, int visibleLines, QWidget *parent = nullptr);

    QPlainTextEdit *edit() const { return edit_; }
    QLabel *counter() const { return counter_; }
    QString text() const;
    void setText(const QString &text);
    void setHint(const QString &hint);

private:
    void enforceLength();

    int maxLength_;
    QPlainTextEdit *edit_;
    QLabel *counter_;
};
