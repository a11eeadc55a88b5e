/*
 * Fixes the ring's colour, thickness and size for use inside buttons.
 */
#include "ui/components/button_progress_indicator.h"

ButtonProgressIndicator::ButtonProgressIndicator(QWidget *parent) : RingIndicator(Qt::white, 2, 24, parent) {}
