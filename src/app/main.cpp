#include "app/run_my_app.h"
#include "config/build_config.h"
#include "ui/style/theme.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chenglan"));
    QApplication::setOrganizationName(QStringLiteral("chenglan"));
    QApplication::setOrganizationDomain(QStringLiteral("cn.chenglan"));
    QApplication::setApplicationVersion(QStringLiteral(CHENGLAN_VERSION));
    QApplication::setApplicationDisplayName(buildConfig().displayName);

    Theme::apply(application);
    buildConfig().hosts.applyOverrides(QApplication::arguments());
    runMyApp();
    return QApplication::exec();
}
