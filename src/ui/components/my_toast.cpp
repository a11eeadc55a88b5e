/*
 * Toasts for pages: text goes to Feedback::toast only when given, and errors go to
 * BaseModel::showErrorToast.
 */
#include "ui/components/my_toast.h"

#include "manager/feedback.h"
#include "view_model/base/base_model.h"

void MyToast::show(const std::optional<QString> &text) {
    if (text) {
        Feedback::toast(*text);
    }
}

void MyToast::showErrorToast(const std::exception_ptr &error, const std::optional<QString> &message) {
    BaseModel::showErrorToast(error, message);
}
