#pragma once

#include "net/interceptor/interceptor.h"

// Passes requests, responses and errors on unchanged; the place for error hooks.
class ErrorInterceptor final : public Interceptor {};
