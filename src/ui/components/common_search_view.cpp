/*
 * Builds a white strip holding one styled line edit with a leading search icon and 12/8 pixel
 * margins. Pressing Enter in the field passes its current text to the callback given at
 * construction, and `field()` exposes the edit to callers.
 */
#include "ui/components/common_search_view.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>

CommonSearchView::CommonSearchView(const QString &hint, std::function<void(const QString &)> onSearch, QWidget *parent)
    : QWidget(parent), field_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("commonSearchView"));
    Theme::fillBackground(this, Qt::white);
    field_->setObjectName(QStringLiteral("searchField"));
    field_->setFixedHeight(34);
    field_->setFont(Theme::font(13));
    field_->setPlaceholderText(hint);
    field_->addAction(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_search.svg"), QSize(24, 24),
                                              Theme::shade(26), devicePixelRatioF())),
                      QLineEdit::LeadingPosition);
    // The unfocused border is transparent but still one pixel wide, so gaining focus only
    // recolours it to the brand colour and the text does not shift.
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; border: 1px solid transparent;"
                                         " border-radius: 4px; padding: 0 6px; }"
                                         "QLineEdit:focus { border-color: %2; }")
                              .arg(Theme::css(Theme::rowHighlight()), Theme::css(Theme::brand())));
    Theme::setHintColor(field_, Theme::hintText());
    // The callback is moved into the lambda. An empty `std::function` is skipped, so Enter then
    // does nothing.
    connect(field_, &QLineEdit::returnPressed, this, [this, onSearch = std::move(onSearch)] {
        if (onSearch) {
            onSearch(field_->text());
        }
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(field_);
}
