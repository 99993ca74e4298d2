#include "platform/Units.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x01: // desktop
        return QColor(0, 128, 128);
    case 0x02: // active caption
    case 0x0D: // highlight
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 0x09: // caption text
    case 0x0E: // highlight text
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 0x05: // window background
        return palette.color(QPalette::Active, QPalette::Base);
    case 0x06: // window frame
    case 0x15: // 3D dark shadow
        return palette.color(QPalette::Active, QPalette::Shadow);
    case 0x07: // menu text
    case 0x08: // window text
        return palette.color(QPalette::Active, QPalette::Text);
    case 0x0F: // button face
    case 0x04: // menu
        return palette.color(QPalette::Active, QPalette::Button);
    case 0x10: // button shadow
        return palette.color(QPalette::Active, QPalette::Dark);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case 0x14: // button highlight
        return palette.color(QPalette::Active, QPalette::Light);
    case 0x16: // 3D light
        return palette.color(QPalette::Active, QPalette::Midlight);
    case 0x17: // tooltip text
        return palette.color(QPalette::Active, QPalette::ToolTipText);
    case 0x18: // tooltip background
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

} // namespace

QColor oleColor(quint32 value)
{
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
