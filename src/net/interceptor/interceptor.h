#pragma once

#include "net/api/http_error.h"
#include "net/api/http_request.h"
#include "net/api/http_response.h"

// One link of a client's chain. Each step runs on the UI thread, in chain order.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    virtual void onRequest(HttpRequest &request) {}
    // May throw NotSuccessException to fail the request.
    virtual void onResponse(HttpResponse &response) {}
    virtual void onError(const HttpError &error) {}
};
