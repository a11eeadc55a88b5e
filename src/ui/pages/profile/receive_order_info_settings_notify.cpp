/*
 * Covers a given area with a dimmed full-size layer that holds a centred card asking for
 * qualification, visible only while the settings model says it shows. An event filter on the area
 * keeps the layer's geometry matched and the layer on top. The model is loaded at construction,
 * each time the cases tab becomes current, and after the qualification window closes. paintEvent
 * shades the whole layer behind the card.
 */
#include "ui/pages/profile/receive_order_info_settings_notify.h"

#include "ui/pages/profile/qualification_window.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/receive_order_info_settings_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Black at 54 %.
constexpr int dimAlpha = 138;
// Inner margin of the card on every side; twice it is taken off cardWidth to size the wrapped
// text.
constexpr int cardPadding = 20;

}  // namespace

ReceiveOrderInfoSettingsNotify::ReceiveOrderInfoSettingsNotify(std::shared_ptr<ReceiveOrderInfoSettingsModel> model,
                                                               std::shared_ptr<CompanySelectModel> companies,
                                                               std::shared_ptr<UserModel> userModel, TabModel *tabModel,
                                                               QWidget *area)
    : QWidget(area), model_(std::move(model)), companies_(std::move(companies)), userModel_(std::move(userModel)),
      tabModel_(tabModel) {
    setObjectName(QStringLiteral("receiveOrderInfoSettingsNotify"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(buildCard(), 0, Qt::AlignHCenter);
    layout->addStretch();
    // Watching the area lets later resizes and newly added children re-fit and re-raise the layer;
    // the first fit is done by hand here.
    area->installEventFilter(this);
    setGeometry(area->rect());
    connect(model_.get(), &BaseModel::changed, this, &ReceiveOrderInfoSettingsNotify::showState);
    connect(companies_.get(), &BaseModel::changed, this, &ReceiveOrderInfoSettingsNotify::showState);
    // Without a tab model no listener is added, and the destructor then removes none.
    if (tabModel_) {
        // The listener captures this; the destructor removes it so it cannot run after the layer
        // is gone.
        tabListener_ = tabModel_->addPageChangedListener([this](int index) {
            if (index == rootTabIndex(RootTab::cases)) {
                model_->load();
            }
        });
    }
    // showState first shows or hides from what the model holds now; any change the load reports
    // calls it again.
    showState();
    model_->load();
}

// Only the company connection is cut explicitly, as that model is shared with other views.
ReceiveOrderInfoSettingsNotify::~ReceiveOrderInfoSettingsNotify() {
    if (tabModel_) {
        tabModel_->removePageChangedListener(tabListener_);
    }
    disconnect(companies_.get(), nullptr, this, nullptr);
    model_->dispose();
}

QWidget *ReceiveOrderInfoSettingsNotify::buildCard() {
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("receiveOrderInfoCard"));
    card->setFixedWidth(cardWidth);
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 12px;"));
    auto *title = new QLabel(QStringLiteral("完善个人信息"), card);
    title->setAlignment(Qt::AlignCenter);
    Theme::styleText(title, 20, Qt::black, true);
    auto *text = new QLabel(QStringLiteral("请完善以下信息，以便于为您提供更好的服务和结算处置案件的佣金"), card);
    text->setWordWrap(true);
    Theme::styleText(text, 13, Theme::secondaryText());
    // The wrapped text gets a minimum height for the card's inner width, e.g. cardWidth minus 40,
    // so the fixed-width card does not clip its lines.
    text->setMinimumHeight(text->heightForWidth(cardWidth - 2 * cardPadding));
    auto *label = new QLabel(QStringLiteral("资质认证"), card);
    Theme::styleText(label, 15, Theme::black());
    certify_ = new QPushButton(QStringLiteral("前往认证"), card);
    certify_->setObjectName(QStringLiteral("certifyButton"));
    certify_->setCursor(Qt::PointingHandCursor);
    certify_->setFont(Theme::font(12));
    certify_->setFixedHeight(26);
    certify_->setStyleSheet(Theme::filledButtonStyle(13, QStringLiteral("padding: 0 12px;")));
    connect(certify_, &QPushButton::clicked, this, &ReceiveOrderInfoSettingsNotify::certify);
    auto *row = new QHBoxLayout();
    row->addWidget(label);
    row->addStretch();
    row->addWidget(certify_);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addLayout(row);
    return card;
}

// Raised when shown so it stays above children added to the area before it.
void ReceiveOrderInfoSettingsNotify::showState() {
    setVisible(model_->shows());
    if (isVisible()) {
        raise();
    }
}

// The start page depends on the certification status and the user's real-name flag; with no user
// an empty flag is passed.
void ReceiveOrderInfoSettingsNotify::certify() {
    const std::optional<UserInfo> &user = userModel_->user();
    const QualificationEntry entry =
        qualificationEntryFor(model_->certificationStatus(), user ? user->isRealNameAuthentication : QString());
    QPointer<ReceiveOrderInfoSettingsNotify> self(this);
    // self guards the reload in case the layer was destroyed while the window was open.
    QualificationWindow::open(this, entry, [self] {
        if (self) {
            self->model_->load();
        }
    });
}

bool ReceiveOrderInfoSettingsNotify::eventFilter(QObject *watched, QEvent *event) {
    // ChildAdded matters because a new sibling would otherwise stack above the layer; a hidden
    // layer is re-fitted but not raised.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        if (isVisible()) {
            raise();
        }
    }
    // The base result is returned, so the area still gets every event it watches.
    return QWidget::eventFilter(watched, event);
}

// Fills the whole layer, not only the card, so the area beneath is dimmed; the card paints itself
// on top.
void ReceiveOrderInfoSettingsNotify::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::shade(dimAlpha));
}
