#pragma once

#include "model/entity/home/information_info.h"

#include <QWidget>

#include <memory>

class NewsArticleBrowser;
class ClickableWidget;
class InformationModel;
class InformationService;
class QLabel;
class QStackedWidget;
class RingIndicator;

// The reading pane: the current article's title, its day, readings and likes, the HTML body and
// the like button (a thumb, red when liked, a spinner while a like runs). Empty until an article is
// shown.
class NewsDetailPage : public QWidget {
    Q_OBJECT
public:
    explicit NewsDetailPage(InformationService &service, QWidget *parent = nullptr);
    ~NewsDetailPage() override;

    // Makes the article the pane's current one, loads it again and marks a newly opened one read.
    void showArticle(const InformationInfo &article);

    InformationModel *model() const { return model_.get(); }
    NewsArticleBrowser *browser() const { return browser_; }
    QLabel *title() const { return title_; }
    QLabel *summary() const { return summary_; }
    ClickableWidget *likeButton() const { return likeButton_; }
    bool likeShownAsLiked() const { return likeShownAsLiked_; }

private:
    QWidget *buildArticle(InformationService &service);
    QWidget *buildLikeRow();
    void render();
    void paintLike(bool liked);

    std::shared_ptr<InformationModel> model_;
    QStackedWidget *stack_;
    QLabel *title_ = nullptr;
    QLabel *summary_ = nullptr;
    NewsArticleBrowser *browser_ = nullptr;
    QStackedWidget *likeHolder_ = nullptr;
    ClickableWidget *likeButton_ = nullptr;
    QLabel *likeIcon_ = nullptr;
    RingIndicator *likeRing_ = nullptr;
    QString shownId_;
    QString shownBody_;
    bool likeShownAsLiked_ = false;
};
