/*
 * Shows the splash artwork and, one event-loop turn after construction, decides where the app
 * goes. run first asks for the user agreement if it was never given: declining ends the process,
 * and accepting stores the answer and opens the login page. Otherwise, a stored login on desktop
 * is tried again automatically. Success preloads companies and opens the root route; anything else
 * opens the login page.
 */
#include "ui/pages/session/splash_page.h"

#include "model/storage/sp_helper.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/session/user_agree_dialog.h"
#include "ui/style/app_images.h"
#include "util/device.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/user_model.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace {

// Our own drawings, rendered at their size on screen: cheaper than decoding a picture of them.
QLabel *picture(const QString &path, QSize size, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setPixmap(AppImages::pixmap(path, size, QColor(), parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

}  // namespace

SplashPage::SplashPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)) {
    setObjectName(QStringLiteral("splashPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#splashPage { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    // The margins leave 164 above the top picture and 28 below the bottom one, and the stretch
    // between them pushes the bottom picture to the foot.
    layout->setContentsMargins(0, 164, 0, 28);
    layout->addWidget(picture(QStringLiteral("assets/images/img_splash_top.svg"), QSize(160, 190), this));
    layout->addStretch();
    layout->addWidget(picture(QStringLiteral("assets/images/img_splash_bottom.svg"), QSize(200, 24), this));
    // The sequence starts after the first frame.
    QTimer::singleShot(0, this, [this] { run(); });
}

QCoro::Task<> SplashPage::run() {
    QPointer<SplashPage> self(this);
    // The dependencies are copied so the model, companies and exit action stay usable after the
    // awaits, even if the page is destroyed.
    auto deps = dependencies_;  // the page may go while we wait
    if (!SpHelper::getUserAgree()) {
        auto *dialog = UserAgreeDialog::show(this, {});
        const QVariant answer = co_await qCoro(dialog, &OverlayDialog::finished);
        if (!answer.toBool()) {
            if (deps.endProcess) {
                deps.endProcess();
            }
            co_return;
        }
        SpHelper::setUserAgree();
        // After a first acceptance, the login page always follows without trying an automatic
        // sign-in.
        if (self) {
            Navigator::pushReplacementNamed(self, QStringLiteral("login"));
        }
        co_return;
    }
    bool signedIn = false;
    if (deps.userModel->isLogin() && Device::isDesktop()) {
        signedIn = co_await deps.userModel->autoLogin();
    }
    if (!self) {
        co_return;
    }
    if (signedIn) {
        deps.companies->preLoad();
        Navigator::pushReplacementNamed(self, QStringLiteral("/"));
    } else {
        Navigator::pushReplacementNamed(self, QStringLiteral("login"));
    }
}
