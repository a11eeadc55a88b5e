#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class MessageService;

// The unread flag behind the red dot on "消息".
class JPushModel : public QObject, public std::enable_shared_from_this<JPushModel> {
    Q_OBJECT
public:
    explicit JPushModel(MessageService &service);
    static std::shared_ptr<JPushModel> instance();

    bool hasNewMessage() const { return hasNewMessage_; }
    void setHasNewMessage(bool value);

    void initJPush() { getUnReadMessageCount(); }
    // Only the newest request's answer applies; a failure changes nothing.
    QCoro::Task<> getUnReadMessageCount();
    // Marks everything read; the flag clears 500 ms after the answer, whatever it was.
    QCoro::Task<> updateReadStatus();
    void clearMsgNum() { setHasNewMessage(false); }
    void dispose() { ++generation_; }

    static constexpr int clearDelayMs = 500;

Q_SIGNALS:
    void changed();

private:
    MessageService &service_;
    bool hasNewMessage_ = false;
    int generation_ = 0;
};
