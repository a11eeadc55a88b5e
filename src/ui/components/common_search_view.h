#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

// A search box 34 high filled with 0xFFF7F7F7: the search symbol, the field, and the search
// action run with the text when Enter (the search key) is pressed.
class CommonSearchView : public QWidget {
    Q_OBJECT
public:
    CommonSearchView(const QString &hint, std::function<void(const QString &)> onSearch, QWidget *parent = nullptr);
    QLineEdit *field() const { return field_; }

private:
    QLineEdit *field_;
};
