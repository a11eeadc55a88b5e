/*
 * Forwards each message to the one presenter registered through setPresenter, held in a file-local
 * pointer; with none registered every call does nothing. Toasts and the info, success and error
 * displays also skip empty text, while the loading calls pass any text through.
 */
#include "manager/feedback.h"

namespace {
FeedbackPresenter *current = nullptr;
}

void Feedback::setPresenter(FeedbackPresenter *presenter) { current = presenter; }

void Feedback::toast(const QString &text) {
    if (current && !text.isEmpty()) {
        current->toast(text);
    }
}

void Feedback::showInfo(const QString &text) {
    if (current && !text.isEmpty()) {
        current->showInfo(text);
    }
}

void Feedback::showSuccess(const QString &text) {
    if (current && !text.isEmpty()) {
        current->showSuccess(text);
    }
}

void Feedback::showError(const QString &text) {
    if (current && !text.isEmpty()) {
        current->showError(text);
    }
}

void Feedback::showLoading(const QString &text) {
    if (current) {
        current->showLoading(text);
    }
}

void Feedback::dismissLoading() {
    if (current) {
        current->dismissLoading();
    }
}
