/*
 * Builds the reading pane as a two-page stack: an empty page, and the article page with title,
 * summary, divider, NewsArticleBrowser body and a like row. The InformationModel holds the current
 * article, and each of its changed signals calls render. render switches pages, fills the labels,
 * reloads the body only when the id or content differ from what was last shown, and swaps the like
 * button for a spinner while praising. The browser's fetch and link handlers capture the
 * InformationService by reference, so the service has to outlive the page.
 */
#include "ui/pages/news/news_detail_page.h"

#include "net/service/information_service.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/h_divider.h"
#include "ui/components/ring_indicator.h"
#include "ui/components/url_launcher.h"
#include "ui/pages/news/news_article_browser.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/home/information_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int likeIconSize = 28;

QLabel *plainLabel(const QString &objectName, int pixelSize, const QColor &color, bool bold = false) {
    auto *label = new QLabel();
    label->setObjectName(objectName);
    // Selectable and wrapped, and with plain text the server's words are never read as markup.
    label->setTextFormat(Qt::PlainText);  // the server's words, never markup
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::styleText(label, pixelSize, color, bold);
    return label;
}

}  // namespace

NewsDetailPage::NewsDetailPage(InformationService &service, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<InformationModel>(service)), stack_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("newsDetailPage"));
    Theme::fillBackground(this, Qt::white);
    // Index 0 is this empty page and index 1 the article; render switches by these numbers.
    auto *empty = new QWidget(stack_);
    empty->setObjectName(QStringLiteral("newsDetailEmpty"));
    stack_->addWidget(empty);
    stack_->addWidget(buildArticle(service));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
    connect(model_.get(), &BaseModel::changed, this, &NewsDetailPage::render);
    // Called once after connecting, so a page with no article starts on the empty page.
    render();
}

NewsDetailPage::~NewsDetailPage() { model_->dispose(); }

void NewsDetailPage::showArticle(const InformationInfo &article) { model_->open(article); }

QWidget *NewsDetailPage::buildArticle(InformationService &service) {
    auto *article = new QWidget();
    article->setObjectName(QStringLiteral("newsArticle"));
    title_ = plainLabel(QStringLiteral("newsArticleTitle"), 20, Theme::black(), true);
    summary_ = plainLabel(QStringLiteral("newsArticleSummary"), 13, Theme::mutedText());
    // The fetch forwards abortWith unchanged to articlePicture. When articleLink gives no address,
    // UrlLauncher::open is called with an empty string.
    browser_ = new NewsArticleBrowser([&service](QUrl address, QObject *abortWith) {
                                          return service.articlePicture(std::move(address), abortWith);
                                      },
                                      [&service](const QUrl &link) {
                                          const std::optional<QUrl> address = service.articleLink(link);
                                          UrlLauncher::open(address ? address->toString() : QString());
                                      });
    browser_->setObjectName(QStringLiteral("newsArticleBody"));
    auto *layout = new QVBoxLayout(article);
    layout->setContentsMargins(28, 24, 28, 16);
    layout->setSpacing(10);
    layout->addWidget(title_);
    layout->addWidget(summary_);
    layout->addWidget(new HDivider());
    layout->addWidget(browser_, 1);
    layout->addWidget(buildLikeRow());
    return article;
}

QWidget *NewsDetailPage::buildLikeRow() {
    auto *row = new QWidget();
    likeHolder_ = new QStackedWidget(row);
    auto *holder = likeHolder_;
    // The holder is a fixed 44×44 (28+16), so swapping the icon for the spinner does not move the
    // row.
    holder->setFixedSize(likeIconSize + 16, likeIconSize + 16);
    likeButton_ = new ClickableWidget(holder);
    likeButton_->setObjectName(QStringLiteral("newsLikeButton"));
    likeButton_->setAccessibleName(QStringLiteral("点赞"));
    likeButton_->setCursor(Qt::PointingHandCursor);
    likeButton_->setFocusPolicy(Qt::StrongFocus);
    likeIcon_ = new QLabel(likeButton_);
    likeIcon_->setAlignment(Qt::AlignCenter);
    auto *iconLayout = new QVBoxLayout(likeButton_);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(likeIcon_);
    auto *ringBox = new QWidget(holder);
    likeRing_ = new RingIndicator(Theme::brand(), 2, 24, ringBox);
    likeRing_->setObjectName(QStringLiteral("newsLikeSpinner"));
    auto *ringLayout = new QVBoxLayout(ringBox);
    ringLayout->addWidget(likeRing_, 0, Qt::AlignCenter);
    // Index 0 is the button and index 1 the spinner, as render expects.
    holder->addWidget(likeButton_);
    holder->addWidget(ringBox);
    // The click only starts praise(); the new like state and the spinner come back through changed
    // and render.
    connect(likeButton_, &ClickableWidget::clicked, this, [this] { model_->praise(); });

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addStretch();
    layout->addWidget(holder);
    layout->addStretch();
    return row;
}

void NewsDetailPage::render() {
    const std::optional<InformationInfo> &article = model_->current();
    if (!article) {
        stack_->setCurrentIndex(0);
        return;
    }
    stack_->setCurrentIndex(1);
    title_->setText(article->title);
    summary_->setText(article->summaryLine(QStringLiteral("   ")));
    // Comparing both id and content means a re-render for a like change leaves the body, its
    // placed pictures and scroll position alone. A reload that brings new content for the same
    // article does replace it.
    if (article->id != shownId_ || article->content != shownBody_) {
        shownId_ = article->id;
        shownBody_ = article->content;
        browser_->showBody(article->content);
    }
    paintLike(article->isLike);
    // The spinner covers the button while praising, so a second like cannot be clicked.
    likeHolder_->setCurrentIndex(model_->praising() ? 1 : 0);
}

// The recorded state backs likeShownAsLiked. The thumb is drawn in the brand colour or grey at the
// screen's pixel ratio, and the accessible name switches between its two labels.
void NewsDetailPage::paintLike(bool liked) {
    likeShownAsLiked_ = liked;
    likeIcon_->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_thumb_up.svg"),
                                           QSize(likeIconSize, likeIconSize),
                                           liked ? Theme::brand() : Theme::symbolGrey(), devicePixelRatioF()));
    likeButton_->setAccessibleName(liked ? QStringLiteral("取消点赞") : QStringLiteral("点赞"));
}
