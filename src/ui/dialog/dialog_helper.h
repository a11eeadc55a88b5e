#pragma once

#include "model/entity/case/payment_mode.h"
#include "util/text_input_formatter.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardDialog;
class OverlayDialog;
class QWidget;

// The shared dialogs. Each answers through its callback (or the dialog's finished() signal)
// and returns the dialog, so that callers and tests can reach it.
namespace DialogHelper {

using Answer = std::function<void(const QVariant &result)>;

OverlayDialog *showRightWindow(QWidget *content, QWidget *context, const QString &title, double widthFlex = 2.6,
                               Answer answer = {});

CardDialog *showCenterDialog(QWidget *content, QWidget *context, std::function<void(CardDialog *)> onConfirm,
                             int width = 400, int height = 350, Answer answer = {});

// Answers the entered text, or no value; an empty text is refused with "请输入内容".
CardDialog *showTextInputDialog(QWidget *context, const QString &hint, const QString &title,
                                const QString &content = QString(),
                                std::vector<std::shared_ptr<TextInputFormatter>> inputFormatters = {},
                                std::function<void(std::optional<QString>)> answer = {});

// Answers the picked day (today when none was picked), or no value.
CardDialog *showDatePickerDialog(QWidget *context, int yearInterval = 10,
                                 std::function<void(std::optional<QDate>)> answer = {});
// The selectable range for a year interval, as of `today`.
std::pair<QDate, QDate> datePickerRange(const QDate &today, int yearInterval);

// Answers the index chosen, or no value.
OverlayDialog *showActionList(QWidget *context, const QStringList &items,
                              std::function<void(std::optional<int>)> answer = {});

OverlayDialog *showPaymentModelPicker(QWidget *context, std::function<void(PaymentModeEnum)> onSelected);

}  // namespace DialogHelper
