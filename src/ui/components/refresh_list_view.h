#pragma once

#include "view_model/base/refresh_controller.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QLabel;
class QListView;

// The one pull-to-refresh list of the application, on Qt's model/view classes so that a
// thousand rows cost what the visible ones cost. Pulling (or turning the wheel) past the top
// refreshes; reaching the end loads more. Rows that do not fill the view leave nothing to scroll,
// so while more may follow it loads the next page by itself until they do. Its header and footer
// follow a RefreshController; the footer hides when the rows do not fill the view (unless it is
// loading or failed), and a failed footer retries on a click.
// It shows a plain list unless it is given another item view (a table, for example).
class RefreshListView : public QWidget {
    Q_OBJECT
public:
    explicit RefreshListView(QWidget *parent = nullptr, QAbstractItemView *view = nullptr);

    void setModel(QAbstractItemModel *model);
    void setItemDelegate(QAbstractItemDelegate *delegate);
    void bind(RefreshController *controller, std::function<void()> onRefresh, std::function<void()> onLoadMore);

    // The plain list; none when the view was given.
    QListView *listView() const;
    QAbstractItemView *itemView() const { return list_; }
    QLabel *header() const { return header_; }
    QLabel *footer() const { return footer_; }

    // Starts a refresh as a pull would (also on F5).
    void pullToRefresh();
    static QString headerText(RefreshController::Header state);
    static QString footerText(RefreshController::Footer state);

    static constexpr int pullDistance = 240;  // wheel units (two notches) or pixels dragged

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showController();
    void checkEnd();
    void scheduleFill();
    void fillView();
    void loadMore();
    bool contentFillsView() const;
    bool loading() const;

    QLabel *header_;
    QAbstractItemView *list_;
    QLabel *footer_;
    QPointer<RefreshController> controller_;
    std::function<void()> onRefresh_;
    std::function<void()> onLoadMore_;
    int pulled_ = 0;
    int dragStartY_ = -1;
    bool fillScheduled_ = false;
    bool userPulled_ = false;  // the refresh running was asked for by the user
};
