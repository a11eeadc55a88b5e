#pragma once

#include <QString>

#include <exception>
#include <optional>

// Toasts for pages: a text, or a failed action in the loading overlay's error display.
class MyToast {
public:
    static void show(const std::optional<QString> &text);
    static void showErrorToast(const std::exception_ptr &error, const std::optional<QString> &message = {});
};
