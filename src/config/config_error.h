#pragma once

#include <QString>

#include <stdexcept>

// A setting the application cannot run with; the text says which one and why.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
