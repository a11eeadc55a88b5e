#pragma once

#include "ui/components/ring_indicator.h"

// The 24 × 24 white ring, 2 thick, shown inside a button while its model is busy.
class ButtonProgressIndicator : public RingIndicator {
    Q_OBJECT
public:
    explicit ButtonProgressIndicator(QWidget *parent = nullptr);
};
