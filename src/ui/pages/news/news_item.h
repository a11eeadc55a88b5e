#pragma once

#include "model/entity/home/information_info.h"
#include "ui/components/clickable_widget.h"

class LineClampedLabel;
class QLabel;
class MyImageView;

// One article in a news list: the title (at most two lines) over the day, readings and likes, and at
// the right the rounded cover, which opens the picture viewer. A click on the rest chooses the article.
class NewsItem : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 104;

    explicit NewsItem(const InformationInfo &article, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    LineClampedLabel *title() const { return title_; }
    QString summary() const;
    // None when the article has no cover that may be shown.
    MyImageView *cover() const { return cover_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LineClampedLabel *title_;
    QLabel *summary_;
    MyImageView *cover_ = nullptr;
    bool selected_ = false;
};
