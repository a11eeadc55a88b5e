#include "ui/components/common_search_view.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>

CommonSearchView::CommonSearchView(const QString &hint, std::function<void(const QString &)> onSearch, QWidget *parent)
    : QWidget(parent), field_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("commonSearchView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#commonSearchView { background: white; }"));
    field_->setObjectName(QStringLiteral("searchField"));
    field_->setFixedHeight(34);
    field_->setFont(Theme::font(13));
    field_->setPlaceholderText(hint);
    field_->addAction(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_search.svg"), QSize(24, 24),
                                              QColor(0, 0, 0, 26), devicePixelRatioF())),
                      QLineEdit::LeadingPosition);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: #F7F7F7; color: black; border: 1px solid transparent;"
                                         " border-radius: 4px; padding: 0 6px; }"
                                         "QLineEdit:focus { border-color: %1; }")
                              .arg(Theme::css(Theme::brand())));
    QPalette palette = field_->palette();
    palette.setColor(QPalette::PlaceholderText, Theme::hintText());
    field_->setPalette(palette);
    connect(field_, &QLineEdit::returnPressed, this, [this, onSearch = std::move(onSearch)] {
        if (onSearch) {
            onSearch(field_->text());
        }
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(field_);
}
