/*
 * Stands in for the user-facing presenter in tests: while an instance lives, each feedback call is
 * appended to shown as a tagged string, in the order the models made them.
 */
#pragma once

#include "manager/feedback.h"

#include <QStringList>

// Records what models tell the user, in order, as "toast:…", "error:…" and so on.
class RecordingFeedback : public FeedbackPresenter {
public:
    RecordingFeedback() { Feedback::setPresenter(this); }
    // Destroying any instance resets the presenter to null, even when another instance registered
    // later.
    ~RecordingFeedback() override { Feedback::setPresenter(nullptr); }

    void toast(const QString &text) override { shown << QStringLiteral("toast:") + text; }
    void showInfo(const QString &text) override { shown << QStringLiteral("info:") + text; }
    void showSuccess(const QString &text) override { shown << QStringLiteral("success:") + text; }
    void showError(const QString &text) override { shown << QStringLiteral("error:") + text; }
    void showLoading(const QString &text) override {
        // Empty text records a bare "loading" without a colon.
        shown << (text.isEmpty() ? QStringLiteral("loading") : QStringLiteral("loading:") + text);
    }
    void dismissLoading() override { shown << QStringLiteral("dismiss"); }

    QStringList shown;
};
