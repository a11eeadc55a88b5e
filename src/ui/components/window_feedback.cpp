/*
 * Registers itself as Feedback's presenter on construction and unregisters on destruction. It
 * routes toasts to a ToastHost, and status and loading messages to a LoadingOverlay, both created
 * over the same window.
 */
#include "ui/components/window_feedback.h"

#include "ui/components/loading_overlay.h"
#include "ui/components/toast_host.h"

#include <QWidget>

WindowFeedback::WindowFeedback(QWidget *window)
    : QObject(window), toasts_(new ToastHost(window)), overlay_(new LoadingOverlay(window)) {
    Feedback::setPresenter(this);
}

// Unregistering keeps Feedback from calling a presenter that no longer exists.
WindowFeedback::~WindowFeedback() { Feedback::setPresenter(nullptr); }

void WindowFeedback::toast(const QString &text) { toasts_->show(text); }
void WindowFeedback::showInfo(const QString &text) { overlay_->showStatus(LoadingOverlay::Display::info, text); }
void WindowFeedback::showSuccess(const QString &text) { overlay_->showStatus(LoadingOverlay::Display::success, text); }
void WindowFeedback::showError(const QString &text) { overlay_->showStatus(LoadingOverlay::Display::error, text); }
void WindowFeedback::showLoading(const QString &text) { overlay_->showLoading(text); }
void WindowFeedback::dismissLoading() { overlay_->dismissLoading(); }
