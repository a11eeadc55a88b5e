#include "view_model/j_push_model.h"

#include "net/service/message_service.h"

#include <qcoro/qcorotimer.h>

JPushModel::JPushModel(MessageService &service) : service_(service) {}

std::shared_ptr<JPushModel> JPushModel::instance() {
    static std::shared_ptr<JPushModel> model = std::make_shared<JPushModel>(MessageService::instance());
    return model;
}

void JPushModel::setHasNewMessage(bool value) {
    hasNewMessage_ = value;
    Q_EMIT changed();
}

QCoro::Task<> JPushModel::getUnReadMessageCount() {
    auto keepAlive = shared_from_this();
    const int mine = ++generation_;  // an earlier request's answer is ignored from now on
    try {
        const int count = co_await service_.getUnReadCount();
        if (mine == generation_) {
            setHasNewMessage(count > 0);
        }
    } catch (...) {
        // the flag keeps its value
    }
}

QCoro::Task<> JPushModel::updateReadStatus() {
    auto keepAlive = shared_from_this();
    try {
        co_await service_.updateReadStatus();
    } catch (...) {
        // swallowed: the flag clears all the same
    }
    co_await QCoro::sleepFor(std::chrono::milliseconds(clearDelayMs));
    setHasNewMessage(false);
}
