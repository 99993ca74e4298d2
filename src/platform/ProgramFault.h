#pragma once
// Ends the program on a fault of the program itself: a control or a window class that is not
// there, a description that cannot be read. Such a fault must not travel on as an exception,
// since none may cross Qt's event loop; the message names where it was met.

#include <QString>

#include <exception>

// Ends the program with the message.
[[noreturn]] void programFault(const QString& message);
// Ends the program with "<where>: <what the fault says>".
[[noreturn]] void programFault(const QString& where, const std::exception& fault);
