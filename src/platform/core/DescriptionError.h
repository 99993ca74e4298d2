#pragma once
// The error of a window description or a property bag that cannot be read: its message names
// the window, the control and the key at fault.

#include <QString>

#include <stdexcept>

class DescriptionError : public std::runtime_error {
public:
    explicit DescriptionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
