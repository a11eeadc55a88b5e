#pragma once

#include "net/api/base_http.h"

// The client of every JSON endpoint: 10 s to connect, 10 s to receive.
class ApiClient final : public BaseHttp {
public:
    static ApiClient &instance();
    static TimeLimits defaultLimits() { return TimeLimits{10000, std::nullopt, 10000}; }

    explicit ApiClient(const QString &baseUrl);
};
