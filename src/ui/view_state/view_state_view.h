#pragma once

#include "view_model/view_state/view_state.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The generic state view: vertically centred picture, grey 12-point title and, unless the
// button text is "", an outlined button. The busy, error, empty, no-result and signed-out
// views are this view with their own texts and pictures.
class ViewStateView : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString title = QStringLiteral("加载失败");
        QString image;  // "assets/images/…"; empty: the generic grey symbol
        QString buttonText;
        std::function<void()> onPressed;
        QColor imageTint;
        QSize imageSize = QSize(160, 120);
    };

    explicit ViewStateView(const Settings &settings, QWidget *parent = nullptr);

    QString title() const;
    QPushButton *button() const { return button_; }

    // By the error's kind; without an error, the generic view with "重试".
    static ViewStateView *error(const std::optional<ViewStateError> &error, std::function<void()> onRetry,
                                QWidget *parent = nullptr);
    // With `onRetry`, the outlined button "刷新" loads again: an empty list is never a dead end.
    static ViewStateView *empty(const QString &message = QString(), const QString &image = QString(),
                                QWidget *parent = nullptr, std::function<void()> onRetry = {});
    static ViewStateView *noSearch(QWidget *parent = nullptr);
    static ViewStateView *unAuth(std::function<void()> onLogin, QWidget *parent = nullptr);

private:
    QLabel *title_;
    QPushButton *button_ = nullptr;
};
