#pragma once

#include <QWidget>

#include <functional>

#include <qcoro/qcorotask.h>

class UserModel;
class CompanySelectModel;

// The first page of every start: consent on the first run, then the fast login with the
// stored user and on into the frame "/", or the login page.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<UserModel> userModel;
        std::shared_ptr<CompanySelectModel> companies;
        std::function<void()> endProcess;  // declining the consent ends the process
    };

    explicit SplashPage(Dependencies dependencies, QWidget *parent = nullptr);

private:
    QCoro::Task<> run();

    Dependencies dependencies_;
};
