/*
 * Helpers shared by the screenshot scenes. A module-wide output directory is set once, and save()
 * and shoot() write PNGs into it and print each path. wait() runs a nested event loop so
 * animations, paints and network replies proceed. devCall() makes blocking JSON calls to the
 * devserver. showFrame() signs the demo user in, stores them, preloads companies and pushes the
 * tab frame, and openCaseArea() builds on it.
 */
#include "shot_support.h"

#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "support/demo_people.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/root/root_routes.h"
#include "ui/pages/root/tab_page.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/root_tab.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstdio>

namespace ShotSupport {

namespace {

// A function-local static keeps the directory for the whole run; until setOutputDir() is called it
// is empty, and QDir treats that as the current directory.
QString &outputDir() {
    static QString dir;
    return dir;
}

}  // namespace

void setOutputDir(const QString &dir) { outputDir() = dir; }

void save(QWidget *window, const QString &name) {
    // 450 ms lets slides and fades end before the grab.
    wait(450);
    const QString file = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
    window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

void shoot(const QString &name, const std::function<void(QWidget *)> &open) {
    // The host window lives on the stack, so whatever open() builds over it is destroyed when
    // shoot() returns.
    QWidget window;
    window.resize(1200, 760);
    window.setObjectName(QStringLiteral("screenshotHost"));
    Theme::fillBackground(&window, Theme::backdrop());
    auto *label = new QLabel(QStringLiteral("页面内容"), &window);
    label->move(40, 40);
    WindowFeedback feedback(&window);
    window.show();
    open(&window);
    save(&window, name);
}

// A nested loop, so timers, replies and repaints keep running; it always waits the full time and
// has no early exit.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QJsonValue devCall(const QByteArray &method, const QString &path, const QJsonObject &body) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(buildConfig().baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply *reply =
        network.sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Blocks until the reply finishes with no timeout; a non-JSON body or a missing "data" key
    // yields an undefined value, which the sign-in helpers turn into an empty user object.
    loop.exec();
    const QJsonValue data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data"));
    reply->deleteLater();
    return data;
}

QJsonValue devPost(const QString &path, const QJsonObject &body) { return devCall("POST", path, body); }

QJsonObject signInDemoUser() {
    return devPost(QStringLiteral("/dev/session?mobile=") + DemoPeople::linMobile)
        .toObject()
        .value(QStringLiteral("user"))
        .toObject();
}

void signInAs(const QString &mobile) {
    StorageManager::putObject(StorageKeys::user, devPost(QStringLiteral("/dev/session?mobile=") + mobile)
                                                     .toObject()
                                                     .value(QStringLiteral("user"))
                                                     .toObject());
}

AppWindow::AppWindow(QSize size) : stack(new PageStack(&window)), feedback(&window) {
    window.resize(size);
    stack->setGeometry(window.rect());
    window.show();
}

TabPage *showFrame(AppWindow &app) {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    CompanySelectModel::instance()->preLoad();
    wait(500);
    auto *frame = RootRoutes::tabPage();
    app.stack->push(frame, PageStack::Transition::none);
    wait(2000);  // the home page's figures, notices and news
    return frame;
}

CasePage *openCaseArea(AppWindow &app, int settleMs) {
    TabPage *frame = showFrame(app);
    frame->changeSelectPage(rootTabIndex(RootTab::cases));
    wait(settleMs);
    // findChild answers nullptr when no CasePage exists under the frame after the wait.
    return frame->findChild<CasePage *>();
}

}  // namespace ShotSupport
