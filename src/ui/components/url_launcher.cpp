/*
 * Opens only valid http or https addresses through the desktop's URL handler. A failure toast is
 * shown when the address is rejected or when opening fails.
 */
#include "ui/components/url_launcher.h"

#include "manager/feedback.h"

#include <QDesktopServices>
#include <QUrl>

bool UrlLauncher::open(const QString &url) {
    // Strict mode makes malformed text invalid rather than tolerated.
    const QUrl address(url, QUrl::StrictMode);
    const bool web = address.isValid() && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
    if (!web || !QDesktopServices::openUrl(address)) {
        Feedback::toast(QStringLiteral("打开链接失败！"));
        return false;
    }
    return true;
}
