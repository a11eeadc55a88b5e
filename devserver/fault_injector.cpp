/*
 * Turns fault rules, given as JSON or as command-line text, into Fault values kept per path, and
 * hands out one for each matching request. take copies the stored rule before counting it down.
 * The caller therefore still gets the rule on the request that uses up its last count.
 */
#include "fault_injector.h"

#include <QStringList>

namespace {

// An absent "body" key reads as an empty text and therefore as normal; any other unknown name is
// refused.
std::optional<Fault::Body> bodyFrom(const QString &name) {
    if (name.isEmpty() || name == QLatin1String("normal")) {
        return Fault::Body::normal;
    }
    if (name == QLatin1String("malformed")) {
        return Fault::Body::malformed;
    }
    if (name == QLatin1String("truncated")) {
        return Fault::Body::truncated;
    }
    if (name == QLatin1String("drop")) {
        return Fault::Body::drop;
    }
    if (name == QLatin1String("plain")) {
        return Fault::Body::plain;
    }
    return std::nullopt;
}

}  // namespace

// toInt turns an absent or non-numeric value into 0, so a missing delayMs means no delay and a
// missing count means a rule that lasts until cleared. problem is written only on refusal.
std::optional<Fault> Fault::fromJson(const QJsonObject &object, QString *problem) {
    Fault fault;
    fault.delayMs = object.value(QStringLiteral("delayMs")).toInt();
    if (object.contains(QStringLiteral("status"))) {
        fault.status = object.value(QStringLiteral("status")).toInt();
    }
    if (object.contains(QStringLiteral("code"))) {
        fault.code = object.value(QStringLiteral("code")).toInt();
    }
    fault.message = object.value(QStringLiteral("msg")).toString();
    const auto body = bodyFrom(object.value(QStringLiteral("body")).toString());
    if (!body) {
        *problem = QStringLiteral("未知的故障类型");
        return std::nullopt;
    }
    fault.body = *body;
    if (object.contains(QStringLiteral("rawBody"))) {
        fault.rawBody = object.value(QStringLiteral("rawBody")).toString().toUtf8();
    }
    // When both rawBody and rawBodyBase64 are given, the Base64 body wins because it is read last.
    if (object.contains(QStringLiteral("rawBodyBase64"))) {
        fault.rawBody = QByteArray::fromBase64(object.value(QStringLiteral("rawBodyBase64")).toString().toLatin1());
    }
    if (object.contains(QStringLiteral("contentType"))) {
        fault.contentType = object.value(QStringLiteral("contentType")).toString().toUtf8();
    }
    fault.count = object.value(QStringLiteral("count")).toInt();
    if (fault.count < 0) {
        *problem = QStringLiteral("故障次数不能为负数");
        return std::nullopt;
    }
    fault.keepOpen = object.value(QStringLiteral("keepOpen")).toBool();
    return fault;
}

std::optional<Fault> FaultInjector::take(const QString &path) {
    const auto found = faults_.find(path);
    if (found == faults_.end()) {
        return std::nullopt;
    }
    const Fault fault = *found;
    // A count of 0 is never decremented, so that rule stays; a count of 2 serves two requests and
    // is erased on the second.
    if (fault.count > 0 && --found->count == 0) {
        faults_.erase(found);
    }
    return fault;
}

bool FaultInjector::addFromText(const QString &rule) {
    const qsizetype equals = rule.indexOf(QLatin1Char('='));
    // Refuses a rule with an empty path (equals is 0) and a rule without '=' (equals is -1).
    if (equals <= 0) {
        return false;
    }
    // Missing fields read as empty through QStringList::value, so "/x=2000" is a plain delay;
    // fields after the fourth are ignored.
    const QStringList parts = rule.mid(equals + 1).split(QLatin1Char(':'));
    Fault fault;
    bool ok = true;
    fault.delayMs = parts.value(0).isEmpty() ? 0 : parts.value(0).toInt(&ok);
    if (!parts.value(1).isEmpty()) {
        fault.status = parts.value(1).toInt(&ok);
    }
    if (!parts.value(2).isEmpty()) {
        fault.code = parts.value(2).toInt(&ok);
        // A code given in text always carries this fixed message, because the text form has no
        // field for a message.
        fault.message = QStringLiteral("服务暂时不可用");
    }
    const auto body = bodyFrom(parts.value(3));
    if (!ok || !body) {
        return false;
    }
    fault.body = *body;
    set(rule.left(equals), fault);
    return true;
}
