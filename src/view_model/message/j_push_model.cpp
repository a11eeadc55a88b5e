#include "view_model/message/j_push_model.h"

#include "net/service/message_service.h"

#include <QTimer>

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
    // A timer rather than an awaited sleep: nothing stays suspended when the model goes first.
    QTimer::singleShot(clearDelayMs, this, [this] { setHasNewMessage(false); });
}
