#pragma once
// A window as data: caption, size, background and every control with its place and initial
// contents, read from a JSON resource. Sizes and positions are twips; colours OLE colours.
// A key the reader does not know, or a value of the wrong type, is an error that names it.

#include "platform/core/FontDescription.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class PropertyBag;

enum class ControlKind { TextBox, ComboBox, CheckBox, Label, Frame, Image, EasyButton };
// A multi-line text box's scroll bars.
enum class ScrollBars { None, Horizontal, Vertical, Both };
// A combo box: DropDown takes typing, List only picks.
enum class ComboStyle { DropDown, List };
// A label's text within its box.
enum class TextAlignment { Left, Right, Center };

struct ControlDescription {
    ControlKind kind = ControlKind::Label;
    QString kindName;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    QString toolTip;
    std::optional<FontDescription> font;
    std::optional<quint32> foreColor;
    std::optional<quint32> backColor;
    // Text boxes and combos: the initial text; labels, check boxes and frames: the caption.
    // A text box may take it from a UTF-8 resource under ":/texts/" ("textFile"), byte for byte.
    QString text;
    // Text boxes.
    bool multiLine = false;
    bool locked = false;
    ScrollBars scrollBars = ScrollBars::None;
    // Combos.
    ComboStyle style = ComboStyle::DropDown;
    // A combo's list may come from a text resource, one entry per CR LF line ("listFile").
    QStringList list;
    // Check boxes.
    int value = 0;
    // Labels; a transparent label shows the window's picture.
    TextAlignment alignment = TextAlignment::Left;
    bool transparent = false;
    // Labels, and multi-line text boxes without a horizontal scroll bar: long lines wrap.
    bool wordWrap = true;
    // Images: a picture resource.
    QString picture;
    bool stretch = false;
    // Buttons: the property bag the control reads itself; none when the description stores none.
    // Shared by every copy of the description, as nothing changes it once read.
    std::shared_ptr<const PropertyBag> properties;
};

// One control's place in a layout, in twips.
struct LayoutPlace {
    QString control;
    int left = 0;
    int top = 0;
};

// A named arrangement a window can take: its outer size, frame and title bar included, then
// the places of some of its controls, set in this order.
struct WindowLayout {
    QString name;
    int width = 0;
    int height = 0;
    QList<LayoutPlace> places;
};

struct WindowDescription {
    QString name;
    QString caption;
    int width = 0;
    int height = 0;
    std::optional<quint32> backColor;
    QString background;
    bool shaped = false;
    std::optional<FontDescription> font;
    QList<ControlDescription> controls;
    QList<WindowLayout> layouts;

    const ControlDescription* control(QStringView name) const;
    const WindowLayout* layout(QStringView name) const;

    static WindowDescription fromJson(const QByteArray& json);
    // Reads ":/windows/<name>.json".
    static WindowDescription load(const QString& name);
};
