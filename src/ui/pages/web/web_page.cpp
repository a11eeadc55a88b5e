/*
 * Opens web addresses by handing them to UrlLauncher and answers whether that succeeded.
 */
#include "ui/pages/web/web_page.h"

#include "ui/components/url_launcher.h"

bool WebPage::nav(QWidget *, const QString &url) { return UrlLauncher::open(url); }
