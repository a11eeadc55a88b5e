#pragma once

#include "view_model/base/base_model.h"

#include <QStackedWidget>

#include <functional>
#include <memory>

// Hosts a page's content and switches to the standard views as its model's state changes:
// busy → the progress indicator, error → the error view with a retry, empty → the empty
// view (with the same retry where the page asks for it), idle → the content. It keeps the model it was given for its whole life, runs the
// on-ready action once, and disposes the model when it goes away.
class ViewModelHost : public QStackedWidget {
    Q_OBJECT
public:
    struct Settings {
        std::function<void()> onModelReady;
        // The error view's retry, and the empty view's where `emptyRetries` is set.
        std::function<void()> onRetry;
        QString emptyMessage;  // default "暂无数据"
        QString emptyImage;    // default the empty-data picture
        bool emptyRetries = false;
        // The page shows its own empty view inside its content (which keeps its buttons usable).
        bool emptyShowsContent = false;
    };

    ViewModelHost(std::shared_ptr<BaseModel> model, QWidget *content, Settings settings, QWidget *parent = nullptr);
    ~ViewModelHost() override;

    BaseModel *model() const { return model_.get(); }
    QWidget *content() const { return content_; }

private:
    void showState();

    std::shared_ptr<BaseModel> model_;
    QWidget *content_;
    Settings settings_;
    QWidget *stateView_ = nullptr;
};
