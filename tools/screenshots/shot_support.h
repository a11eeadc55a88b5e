#pragma once

#include "ui/components/window_feedback.h"
#include "ui/navigation/page_stack.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QWidget>

#include <functional>

class CasePage;
class TabPage;

// What every screenshot scene uses: where pictures go, saving a window once it has settled, and the
// devserver's development endpoints.
namespace ShotSupport {

void setOutputDir(const QString &dir);
// Lets slides and fades finish, then writes <name>.png of the window.
void save(QWidget *window, const QString &name);
// Opens something over a fresh window, saves the picture, closes the window.
void shoot(const QString &name, const std::function<void(QWidget *)> &open);
// Lets the event loop run for a while (network answers, animations).
void wait(int ms);
// Calls a development endpoint of the devserver and answers the envelope's data.
QJsonValue devCall(const QByteArray &method, const QString &path, const QJsonObject &body = {});
QJsonValue devPost(const QString &path, const QJsonObject &body = {});
// Signs the first demo user in through the devserver's development endpoint.
QJsonObject signInDemoUser();
// Signs a demo person in through the development endpoint and stores him as the signed-in user.
void signInAs(const QString &mobile);

// A window with the main page stack, as the application has.
struct AppWindow {
    QWidget window;
    PageStack *stack;
    WindowFeedback feedback;
    explicit AppWindow(QSize size);
};

// Signs the demo user in and shows the frame on the home area. The devserver announces no new
// version unless a scene publishes one, so no update offer covers the frame.
TabPage *showFrame(AppWindow &app);
// showFrame(), then the case area, waiting `settleMs` for its lists;
// answers the case page, none when it did not come up.
CasePage *openCaseArea(AppWindow &app, int settleMs);

}  // namespace ShotSupport
