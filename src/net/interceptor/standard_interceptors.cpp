/*
 * Builds the chain in the order its steps run: headers first, then the error pass-through, then
 * the envelope unwrapping.
 */
#include "net/interceptor/standard_interceptors.h"

#include "net/interceptor/api_interceptor.h"
#include "net/interceptor/error_interceptor.h"
#include "net/interceptor/header_interceptor.h"

std::vector<std::unique_ptr<Interceptor>> standardInterceptors() {
    std::vector<std::unique_ptr<Interceptor>> chain;
    chain.push_back(std::make_unique<HeaderInterceptor>());
    chain.push_back(std::make_unique<ErrorInterceptor>());
    chain.push_back(std::make_unique<ApiInterceptor>());
    return chain;
}
