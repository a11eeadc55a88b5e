#pragma once

#include <QEventLoop>

#include <exception>
#include <optional>

#include <qcoro/qcorotask.h>

// Runs a task to its end in a nested event loop and answers its value, or rethrows its
// exception. (QCoro's own waitFor never returns when the task throws.)
namespace TestAwait {

namespace detail {

template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::optional<T> *result, std::exception_ptr *failure, QEventLoop *loop,
                     bool *done) {
    try {
        T value = co_await task;
        result->emplace(std::move(value));
    } catch (...) {
        *failure = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline QCoro::Task<> settleVoid(QCoro::Task<> task, std::exception_ptr *failure, QEventLoop *loop, bool *done) {
    try {
        co_await task;
    } catch (...) {
        *failure = std::current_exception();
    }
    *done = true;
    loop->quit();
}

}  // namespace detail

inline void waitFor(QCoro::Task<> task) {
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    detail::settleVoid(std::move(task), &failure, &loop, &done);
    if (!done) {
        loop.exec();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

template <typename T>
T waitFor(QCoro::Task<T> task) {
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr failure;
    bool done = false;
    detail::settle(std::move(task), &result, &failure, &loop, &done);
    if (!done) {
        loop.exec();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::move(*result);
}

}  // namespace TestAwait
