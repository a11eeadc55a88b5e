#pragma once

#include "model/entity/message/message_info.h"
#include "view_model/base/base_refresh_list_model.h"

class MessageService;

// The message centre's notices, 40 a page.
class NoticeListModel : public BaseRefreshListModel<MessageInfo> {
    Q_OBJECT
public:
    explicit NoticeListModel(MessageService &service) : service_(service) {}
    QCoro::Task<QList<MessageInfo>> loadData(int pageNum) override;

    static constexpr int pageSize = 40;

private:
    MessageService &service_;
};
