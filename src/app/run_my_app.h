#pragma once

#include <qcoro/qcorotask.h>

// Start-up: production flavour, the local store, then the root window with the splash page.
QCoro::Task<> runMyApp();
