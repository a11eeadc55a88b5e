#pragma once

#include <QUrl>

// The origin of an address: its scheme, host and port.
class UrlOrigin {
public:
    // Same scheme, host and port (a missing port being the scheme's default); false for an
    // address without a host.
    static bool same(const QUrl &a, const QUrl &b);
};
