#pragma once

#include <QString>

// Where models send what the user should be told: toasts and the loading overlay's
// information, success and error displays. The window registers the presenter that shows them.
class FeedbackPresenter {
public:
    virtual ~FeedbackPresenter() = default;
    virtual void toast(const QString &text) = 0;
    virtual void showInfo(const QString &text) = 0;
    virtual void showSuccess(const QString &text) = 0;
    virtual void showError(const QString &text) = 0;
    // The spinner, with a line of text below it when one is given.
    virtual void showLoading(const QString &text) = 0;
    virtual void dismissLoading() = 0;
};

class Feedback {
public:
    // The presenter is not owned; pass nullptr when it goes away.
    static void setPresenter(FeedbackPresenter *presenter);
    static void toast(const QString &text);
    static void showInfo(const QString &text);
    static void showSuccess(const QString &text);
    static void showError(const QString &text);
    static void showLoading(const QString &text = QString());
    static void dismissLoading();
};
