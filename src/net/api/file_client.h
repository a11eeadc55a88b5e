#pragma once

#include "net/api/base_http.h"

// The client of uploads, downloads and document recognition: 60 s for each phase.
class FileClient final : public BaseHttp {
public:
    static FileClient &instance();
    static TimeLimits defaultLimits() { return TimeLimits{60000, 60000, 60000}; }

    explicit FileClient(const QString &baseUrl);
};
