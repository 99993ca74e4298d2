/*
 * Ends the program through qFatal, its message naming the fault and where it was met.
 */
#include "platform/ProgramFault.h"

#include <QtGlobal>

using namespace Qt::Literals::StringLiterals;

void programFault(const QString& message)
{
    qFatal("VORNET stops on a fault of the program: %s", qUtf8Printable(message));
}

void programFault(const QString& where, const std::exception& fault)
{
    programFault(where + u": "_s + QString::fromUtf8(fault.what()));
}
