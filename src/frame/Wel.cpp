#include "Wel.h"

#include "Clicks.h"
#include "Drive.h"
#include "Main.h"
#include "MessageBox.h"
#include "WindowRegistry.h"

namespace {
constexpr QStringView shapeControlTarget = u"C:\\WINDOWS\\system32\\IrregForm.ocx";
}

Wel::Wel() : Window(u"Wel"_qs)
{
    onClick(*this, u"EasyButton1", [this] {
        close();
        WindowRegistry::instance().show<Main>();
    });
}

void Wel::load()
{
    const QString source = drive::programFolder() + u"/OCX_DLL/IrregForm.ocx"_qs;
    if (const drive::Result failure = drive::copyFile(source, shapeControlTarget))
        MessageBox::show(u"The file %1 could not be copied to %2: %3"_qs.arg(
            source, drive::localPath(shapeControlTarget), failure->reason));
}
