/*
 * Each setter stores its state and emits changed(); refreshCompleted(true) also puts the footer
 * back to idle under the header's one signal.
 */
#include "view_model/base/refresh_controller.h"

void RefreshController::refreshCompleted(bool resetFooter) {
    if (resetFooter) {
        footer_ = Footer::idle;
    }
    setHeader(Header::completed);
}

void RefreshController::setHeader(Header header) {
    header_ = header;
    Q_EMIT changed();
}

void RefreshController::setFooter(Footer footer) {
    footer_ = footer;
    Q_EMIT changed();
}
