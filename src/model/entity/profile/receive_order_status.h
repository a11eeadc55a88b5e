#pragma once

#include <QString>

// Whether the mediator takes new orders: "1" takes them; every other code (also none) does not.
enum class ReceiveOrderStatus { receive, unReceive };

ReceiveOrderStatus receiveOrderStatusOf(const QString &code);
// "1" or "2".
QString receiveOrderStatusCode(ReceiveOrderStatus status);
// "接单中" or "停止接单".
QString receiveOrderStatusLabel(ReceiveOrderStatus status);
// The action sheet's entries, in order: "接单", "停止接单".
QStringList receiveOrderStatusActions();
