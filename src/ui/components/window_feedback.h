#pragma once

#include "manager/feedback.h"

#include <QObject>

class LoadingOverlay;
class ToastHost;
class QWidget;

// Shows what models tell the user over one window: toasts and the loading overlay.
class WindowFeedback : public QObject, public FeedbackPresenter {
    Q_OBJECT
public:
    explicit WindowFeedback(QWidget *window);
    ~WindowFeedback() override;

    void toast(const QString &text) override;
    void showInfo(const QString &text) override;
    void showSuccess(const QString &text) override;
    void showError(const QString &text) override;
    void showLoading(const QString &text) override;
    void dismissLoading() override;

    LoadingOverlay *overlay() const { return overlay_; }

private:
    ToastHost *toasts_;
    LoadingOverlay *overlay_;
};
