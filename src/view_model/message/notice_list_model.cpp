#include "view_model/message/notice_list_model.h"

#include "net/service/message_service.h"

QCoro::Task<QList<MessageInfo>> NoticeListModel::loadData(int pageNum) {
    QList<MessageInfo> page = co_await service_.getMessages(pageNum, pageSize);
    co_return page;
}
