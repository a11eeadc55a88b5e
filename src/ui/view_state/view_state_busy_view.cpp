/*
 * A page state that holds only a brand-coloured RingIndicator, centred in a vertical layout;
 * ViewModelHost shows it while its model is busy.
 */
#include "ui/view_state/view_state_busy_view.h"

#include "ui/components/ring_indicator.h"
#include "ui/style/theme.h"

#include <QVBoxLayout>

ViewStateBusyView::ViewStateBusyView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("viewStateBusyView"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new RingIndicator(Theme::brand(), 4, 40, this), 0, Qt::AlignCenter);
}
