#pragma once

#include "net/interceptor/interceptor.h"

#include <memory>
#include <vector>

// The chain both clients use: headers, errors, envelope.
std::vector<std::unique_ptr<Interceptor>> standardInterceptors();
