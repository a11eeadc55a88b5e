#pragma once

#include "util/input_type.h"
#include "util/text_input_formatter.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QToolButton;

// A labelled single-line field in the vertical form (label above, divider below) or the
// horizontal form (one 44-high row, text at the right). Filters and keyboard come from the
// input type; with an `onTap` action the field is read-only and a tap runs the action.
class LabelledTextField : public QWidget {
    Q_OBJECT
public:
    enum class Form { vertical, horizontal };

    struct Settings {
        QString title;
        QString hint;  // default "请输入" followed by the title
        std::vector<std::shared_ptr<TextInputFormatter>> inputFormatters;
        std::optional<InputType> inputType;
        std::optional<int> textLength;
        std::function<void()> onTap;
        bool showCalendar = false;
        bool showStar = true;
        bool enabled = true;
    };

    LabelledTextField(Form form, Settings settings, QWidget *parent = nullptr);

    QLineEdit *field() const { return field_; }
    QString text() const;
    void setText(const QString &text);

    static QString defaultHint(const QString &title) { return QStringLiteral("请输入") + title; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildVertical();
    void buildHorizontal();

    Form form_;
    Settings settings_;
    QLineEdit *field_;
    QToolButton *calendar_ = nullptr;
};
