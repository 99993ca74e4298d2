#pragma once
// The error of a window description or a property bag that cannot be read: its message names
// the window, the control and the key at fault.

#include <QString>

#include <stdexcept>

class DescriptionError : public std::runtime_error {
public:
    // Control characters of the message (names come from the description) are written as \uXXXX:
    // a NUL would end what() early and hide the fault.
    explicit DescriptionError(const QString& message);
};
