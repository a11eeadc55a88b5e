#pragma once

#include <QWidget>

#include <memory>

class JPushModel;
class MessageService;
class NoticeItemModel;
class NoticeListModel;
class RefreshListView;

// The message centre (area "消息"): the notices, newest first, on a white card. Opening it
// marks everything read, then loads the first page; pulling refreshes, the end loads more.
class MessagePage : public QWidget {
    Q_OBJECT
public:
    MessagePage(std::shared_ptr<JPushModel> unread, MessageService &service, QWidget *parent = nullptr);
    ~MessagePage() override;

    NoticeListModel *model() const { return model_.get(); }
    RefreshListView *list() const { return list_; }

private:
    void showDetails(const std::optional<QString> &companyId);

    std::shared_ptr<NoticeListModel> model_;
    NoticeItemModel *rows_;
    RefreshListView *list_;
    int shownPages_ = 0;
};
