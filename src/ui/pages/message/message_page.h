#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class AddressBookNotices;
class AddressService;
class JPushModel;
class MessageService;
struct MessageInfo;
template <typename T>
class ListRowModel;
class NoticeListModel;
class RefreshListView;

// The message centre (area "消息"): the notices, newest first, on a white card. Opening it
// marks everything read, then loads the first page; pulling refreshes, the end loads more.
class MessagePage : public QWidget {
    Q_OBJECT
public:
    // "查看详情" opens the pending applications, which follow `notices` when given.
    MessagePage(std::shared_ptr<JPushModel> unread, MessageService &service, AddressService &addresses,
                AddressBookNotices *notices = nullptr, QWidget *parent = nullptr);
    ~MessagePage() override;

    NoticeListModel *model() const { return model_.get(); }
    RefreshListView *list() const { return list_; }

private:
    void showDetails(const std::optional<QString> &companyId);
    void reload();

    AddressService &addresses_;
    QPointer<AddressBookNotices> notices_;
    std::shared_ptr<NoticeListModel> model_;
    ListRowModel<MessageInfo> *rows_;
    RefreshListView *list_;
};
