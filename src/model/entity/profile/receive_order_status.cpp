/*
 * Converts between the order-taking state and its codes, labels and action entries.
 */
#include "model/entity/profile/receive_order_status.h"

#include <QStringList>

ReceiveOrderStatus receiveOrderStatusOf(const QString &code) {
    return code == QLatin1String("1") ? ReceiveOrderStatus::receive : ReceiveOrderStatus::unReceive;
}

// Every non-"1" code reads as unReceive, which writes back as "2". So a "0" read from the backend
// is sent back as "2".
QString receiveOrderStatusCode(ReceiveOrderStatus status) {
    return status == ReceiveOrderStatus::receive ? QStringLiteral("1") : QStringLiteral("2");
}

QString receiveOrderStatusLabel(ReceiveOrderStatus status) {
    return status == ReceiveOrderStatus::receive ? QStringLiteral("接单中") : QStringLiteral("停止接单");
}

// Fixed order: the first entry takes orders and the second stops.
QStringList receiveOrderStatusActions() { return {QStringLiteral("接单"), QStringLiteral("停止接单")}; }
