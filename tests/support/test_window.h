#pragma once

#include "ui/navigation/page_stack.h"
#include "ui/pages/page_routes.h"

#include <QWidget>

#include <memory>

// A shown window holding a main page stack, as the application's root window does.
struct TestWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    PageStack *stack = new PageStack(window.get());

    explicit TestWindow(QSize size = QSize(1100, 700)) {
        registerPageRoutes();  // pages open others by name, as in the application
        window->resize(size);
        stack->resize(size);
        window->show();
    }
};
