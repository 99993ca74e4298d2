/*
 * GO swaps the welcome window for the main menu. Loading tries to copy the shape control's file
 * from the program folder's OCX_DLL folder to a fixed system path.
 */
#include "frame/Wel.h"

#include "frame/Clicks.h"
#include "frame/Main.h"
#include "platform/core/Drive.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr QStringView shapeControlTarget = u"C:\\WINDOWS\\system32\\IrregForm.ocx";
}

Wel::Wel() : Window(u"Wel"_s)
{
    onClick(*this, u"EasyButton1", [this] {
        close();
        WindowRegistry::instance().show<Main>();
    });
}

void Wel::load()
{
    const QString source = drive::programFolder() + u"/OCX_DLL/IrregForm.ocx"_s;
    // A failed copy is reported with both paths and the reason, and loading then goes on.
    if (const drive::Result<> copied = drive::copyFile(source, shapeControlTarget); !copied)
        MessageBox::show(u"The file %1 could not be copied to %2: %3"_s.arg(
            MessageBox::fittedPath(source), MessageBox::fittedPath(drive::localPath(shapeControlTarget)),
            copied.reason()));
}
