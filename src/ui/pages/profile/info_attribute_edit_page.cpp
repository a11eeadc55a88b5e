/*
 * Lays out the one-field editor page with its confirm button, and offers show() to present it in a
 * right-hand side window. The answer travels back as the window's result: confirm closes the page
 * with the typed text, and show turns that result into the optional passed to answer. Focus goes
 * to the field so typing can start at once.
 */
#include "ui/pages/profile/info_attribute_edit_page.h"

#include "manager/feedback.h"
#include "ui/components/counted_text_edit.h"
#include "ui/components/titled_page.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Height of the field in lines, handed to CountedTextEdit; the length limit comes from settings.
constexpr int visibleLines = 6;

}  // namespace

InfoAttributeEditPage::InfoAttributeEditPage(Settings settings, QWidget *parent)
    : QWidget(parent), settings_(std::move(settings)), field_(new CountedTextEdit(settings_.maxLength, visibleLines)),
      confirm_(new QPushButton(QStringLiteral("确定"))) {
    setObjectName(QStringLiteral("infoAttributeEdit"));
    Theme::fillBackground(this, Theme::backdrop());
    // Created without a parent in the initializer, so it is parented here; the layout below then
    // places it in the white box.
    field_->setParent(this);
    field_->setText(settings_.text);
    field_->setHint(settings_.hint);
    field_->edit()->setAccessibleName(settings_.hint);
    field_->counter()->setVisible(settings_.counter);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("infoAttributeBox"));
    Theme::fillBackground(box, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 10, 12, 10);
    boxLayout->addWidget(field_);
    confirm_->setParent(this);
    confirm_->setObjectName(QStringLiteral("infoAttributeConfirm"));
    confirm_->setFixedHeight(44);
    confirm_->setFont(Theme::font(15));
    confirm_->setCursor(Qt::PointingHandCursor);
    confirm_->setStyleSheet(Theme::filledButtonStyle(22));
    connect(confirm_, &QPushButton::clicked, this, &InfoAttributeEditPage::confirm);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(24);
    layout->addWidget(box);
    layout->addWidget(confirm_);
    layout->addStretch();
    field_->edit()->setFocus();
}

OverlayDialog *InfoAttributeEditPage::show(QWidget *context, const QString &title, Settings settings,
                                           std::function<void(std::optional<QString>)> answer) {
    // 2.6 is the side window's flex. An invalid result, as when the window closes some other way,
    // becomes std::nullopt, and a valid one becomes its string.
    return DialogHelper::showRightWindow(new InfoAttributeEditPage(std::move(settings)), context, title, 2.6,
                                         [answer = std::move(answer)](const QVariant &result) {
                                             answer(result.isValid() ? std::optional(result.toString()) : std::nullopt);
                                         });
}

void InfoAttributeEditPage::confirm() {
    const QString text = field_->text();
    // An empty field keeps the page open and shows the hint as the message, so answer never
    // receives an empty text from this button.
    if (text.isEmpty()) {
        Feedback::showInfo(settings_.hint);
        return;
    }
    TitledPage::close(this, text);
}
