#pragma once

#include "net/interceptor/interceptor.h"

// Unwraps the envelope, fails non-success envelopes, and turns HTTP 401 into "Logout".
class ApiInterceptor final : public Interceptor {
public:
    void onResponse(HttpResponse &response) override;
    void onError(const HttpError &error) override;
};
