/*
 * Turns a window's JSON text into a WindowDescription and caches it per window name. fromJson
 * reads the window's own keys through a ValueReader, then each control through readControl, whose
 * allowed keys depend on its kind, then each layout through readLayout, which looks placed
 * controls up in the window, so controls must be read first. Every failure is a DescriptionError
 * whose text begins with the place being read.
 */
#include "platform/core/WindowDescription.h"

#include "platform/core/DescriptionError.h"
#include "platform/core/MadeOnce.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/ValueReader.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The only keys a window object may hold; allowOnly in fromJson fails on any other before a value
// is read.
const QSet<QString> windowKeys = {u"name"_s,       u"caption"_s, u"width"_s, u"height"_s,   u"backColor"_s,
                                  u"background"_s, u"shaped"_s,  u"font"_s,  u"controls"_s, u"layouts"_s};
// Keys every control accepts, joined in readControl with the kind's own keys from the table below.
const QSet<QString> commonKeys = {u"kind"_s,   u"name"_s,      u"left"_s,     u"top"_s,      u"width"_s,
                                  u"height"_s, u"visible"_s,   u"enabled"_s,  u"tabIndex"_s, u"toolTip"_s,
                                  u"font"_s,   u"foreColor"_s, u"backColor"_s};

struct KindInfo {
    ControlKind kind;
    QSet<QString> keys;
};

const QHash<QString, KindInfo>& kinds()
{
    // Built once on first call; kind names match exactly, so "textbox" is an unknown kind.
    static const QHash<QString, KindInfo> table = {
        {u"TextBox"_s,
         {ControlKind::TextBox,
          {u"text"_s, u"textFile"_s, u"multiLine"_s, u"locked"_s, u"scrollBars"_s, u"wordWrap"_s}}},
        {u"ComboBox"_s, {ControlKind::ComboBox, {u"text"_s, u"style"_s, u"list"_s, u"listFile"_s}}},
        {u"CheckBox"_s, {ControlKind::CheckBox, {u"text"_s, u"value"_s, u"transparent"_s}}},
        {u"Label"_s, {ControlKind::Label, {u"text"_s, u"alignment"_s, u"transparent"_s, u"wordWrap"_s}}},
        {u"Frame"_s, {ControlKind::Frame, {u"text"_s, u"transparent"_s}}},
        {u"Image"_s, {ControlKind::Image, {u"picture"_s, u"stretch"_s}}},
        {u"EasyButton"_s, {ControlKind::EasyButton, {u"properties"_s}}},
    };
    return table;
}

// The value named by the key's text, one of the choices' texts; a missing key gives the first.
template <class E>
E oneOf(const ValueReader& r, QStringView key, std::initializer_list<std::pair<QString, E>> choices)
{
    QStringList texts;
    for (const auto& choice : choices)
        texts.append(choice.first);
    const QString text = r.oneOf(key, texts);
    // find_if always finds an entry, as r.oneOf returns one of the texts or fails.
    return std::find_if(choices.begin(), choices.end(),
                        [&](const auto& choice) { return choice.first == text; })
        ->second;
}

// A UTF-8 text resource under ":/texts/", byte for byte.
QString readTextFile(const ValueReader& r, const QString& name)
{
    QFile file(u":/texts/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        r.fail(u"no text file %1"_s.arg(file.fileName()));
    // The bytes are decoded as UTF-8 with no change to line endings.
    return QString::fromUtf8(file.readAll());
}

ControlDescription readControl(const QJsonObject& object, const QString& windowName)
{
    // The place uses the raw "name" before it is checked, so a control without one is reported as
    // "<window> control " with nothing after it.
    const ValueReader r(object, windowName + u" control "_s + object.value(u"name"_s).toString());
    ControlDescription c;
    c.kindName = r.string(u"kind"_s);
    const auto kind = kinds().constFind(c.kindName);
    if (kind == kinds().constEnd())
        r.fail(u"unknown kind \"%1\""_s.arg(c.kindName));
    // Keys are checked only once the kind is known, since the allowed set depends on it.
    r.allowOnly(commonKeys, kind->keys);
    c.kind = kind->kind;
    c.name = r.string(u"name"_s);
    if (c.name.isEmpty())
        r.fail(u"a control needs a name"_s);
    c.left = r.integer(u"left"_s);
    c.top = r.integer(u"top"_s);
    c.width = r.integer(u"width"_s);
    c.height = r.integer(u"height"_s);
    c.visible = r.boolean(u"visible"_s, true);
    c.enabled = r.boolean(u"enabled"_s, true);
    c.tabIndex = r.integer(u"tabIndex"_s, -1);
    c.toolTip = r.string(u"toolTip"_s);
    c.font = r.font(u"font"_s);
    c.foreColor = r.color(u"foreColor"_s);
    c.backColor = r.color(u"backColor"_s);
    // Every kind-specific key is read for every kind: a kind that does not list a key has already
    // failed allowOnly if it holds one, so it keeps the default.
    c.text = r.string(u"text"_s);
    // textFile replaces text and holding both fails; its value names a resource under ":/texts/".
    if (r.has(u"textFile"_s)) {
        if (r.has(u"text"_s))
            r.fail(u"\"text\" and \"textFile\" exclude each other"_s);
        c.text = readTextFile(r, r.string(u"textFile"_s));
    }
    c.multiLine = r.boolean(u"multiLine"_s, false);
    c.locked = r.boolean(u"locked"_s, false);
    // A missing key takes the first choice, here none; likewise style defaults to dropdown and
    // alignment to left.
    c.scrollBars = oneOf<ScrollBars>(r, u"scrollBars",
                                     {{u"none"_s, ScrollBars::None},
                                      {u"horizontal"_s, ScrollBars::Horizontal},
                                      {u"vertical"_s, ScrollBars::Vertical},
                                      {u"both"_s, ScrollBars::Both}});
    c.style = oneOf<ComboStyle>(r, u"style",
                                {{u"dropdown"_s, ComboStyle::DropDown}, {u"list"_s, ComboStyle::List}});
    c.list = r.strings(u"list"_s);
    if (r.has(u"listFile"_s)) {
        if (r.has(u"list"_s))
            r.fail(u"\"list\" and \"listFile\" exclude each other"_s);
        // Lines split on CR LF only, empty ones dropped: "a\r\n\r\nb\r\n" gives "a" and "b", while
        // a file of LF-only lines gives a single entry.
        c.list = readTextFile(r, r.string(u"listFile"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    c.value = r.integer(u"value"_s, 0);
    c.alignment = oneOf<TextAlignment>(r, u"alignment",
                                       {{u"left"_s, TextAlignment::Left},
                                        {u"right"_s, TextAlignment::Right},
                                        {u"center"_s, TextAlignment::Center}});
    c.transparent = r.boolean(u"transparent"_s, false);
    c.wordWrap = r.boolean(u"wordWrap"_s, true);
    c.picture = r.string(u"picture"_s);
    c.stretch = r.boolean(u"stretch"_s, false);
    // properties may hold any keys; the bag's constructor throws when two differ only in case, and
    // the error is rethrown with this control's place.
    if (r.has(u"properties"_s)) {
        const QVariant properties = r.value(u"properties"_s);
        if (properties.typeId() != QMetaType::QVariantMap)
            r.fail(u"properties", u"must be an object"_s);
        try {
            c.properties = std::make_shared<const PropertyBag>(properties.toMap());
        } catch (const DescriptionError& error) {
            r.fail(u"\"properties\": "_s + QString::fromStdString(error.what()));
        }
    }
    return c;
}

// A list of objects under `key`, each handed to `read`.
template <class Read>
void forEachObject(const ValueReader& r, const QJsonObject& object, const QString& key, Read read)
{
    // A missing key reads nothing; a present key must be a list of objects, read in order, and any
    // failure is reported at r's place.
    const QJsonValue list = object.value(key);
    if (list.isUndefined())
        return;
    if (!list.isArray())
        r.fail(u"\"%1\" must be a list"_s.arg(key));
    for (const QJsonValue& item : list.toArray()) {
        if (!item.isObject())
            r.fail(u"every entry of \"%1\" must be an object"_s.arg(key));
        read(item.toObject());
    }
}

// Needs the window's controls already read, as each place is checked against them.
WindowLayout readLayout(const QJsonObject& object, const WindowDescription& window)
{
    const ValueReader r(object,
                        u"window "_s + window.name + u" layout "_s + object.value(u"name"_s).toString());
    r.allowOnly({u"name"_s, u"width"_s, u"height"_s, u"places"_s});
    WindowLayout layout;
    layout.name = r.string(u"name"_s);
    if (layout.name.isEmpty())
        r.fail(u"a layout needs a name"_s);
    layout.width = r.integer(u"width"_s);
    layout.height = r.integer(u"height"_s);
    forEachObject(r, object, u"places"_s, [&](const QJsonObject& item) {
        const ValueReader p(item, u"window "_s + window.name + u" layout "_s + layout.name);
        p.allowOnly({u"control"_s, u"left"_s, u"top"_s});
        LayoutPlace place{p.string(u"control"_s), p.integer(u"left"_s), p.integer(u"top"_s)};
        // A place without "control" reads as the empty name, which no control has after
        // readControl's check, so it fails here too.
        if (!window.control(place.control))
            p.fail(u"no control \"%1\" to place"_s.arg(place.control));
        layout.places.append(std::move(place));
    });
    return layout;
}

} // namespace

// Linear search by exact, case-sensitive name; the pointer addresses an element of layouts, and
// null means no such layout.
const WindowLayout* WindowDescription::layout(QStringView name) const
{
    for (const WindowLayout& l : layouts) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

const ControlDescription* WindowDescription::control(QStringView name) const
{
    for (const ControlDescription& c : controls) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

WindowDescription WindowDescription::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error is reported with Qt's message and the byte offset where it occurred.
    if (error.error != QJsonParseError::NoError)
        throw DescriptionError(
            u"window description: %1 at offset %2"_s.arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw DescriptionError(u"window description: not a JSON object"_s);
    const QJsonObject object = document.object();
    WindowDescription w;
    const ValueReader r(object, u"window "_s + object.value(u"name"_s).toString());
    r.allowOnly(windowKeys);
    w.name = r.string(u"name"_s);
    if (w.name.isEmpty())
        r.fail(u"a window needs a name"_s);
    w.caption = r.string(u"caption"_s);
    w.width = r.integer(u"width"_s);
    w.height = r.integer(u"height"_s);
    w.backColor = r.color(u"backColor"_s);
    w.background = r.string(u"background"_s);
    w.shaped = r.boolean(u"shaped"_s, false);
    w.font = r.font(u"font"_s);
    // A missing "controls" gives an empty array from toArray, so the window has no controls.
    const QJsonValue controls = object.value(u"controls"_s);
    if (!controls.isUndefined() && !controls.isArray())
        r.fail(u"\"controls\" must be a list"_s);
    // Names are compared exactly, so "Text1" and "text1" may both exist.
    QSet<QString> names;
    for (const QJsonValue& item : controls.toArray()) {
        if (!item.isObject())
            r.fail(u"every control must be an object"_s);
        ControlDescription c = readControl(item.toObject(), w.name);
        if (names.contains(c.name))
            r.fail(u"two controls are named \"%1\""_s.arg(c.name));
        names.insert(c.name);
        w.controls.append(std::move(c));
    }
    QSet<QString> layoutNames;
    // Layouts come after every control, as readLayout looks placed controls up in w.
    forEachObject(r, object, u"layouts"_s, [&](const QJsonObject& item) {
        WindowLayout layout = readLayout(item, w);
        if (layoutNames.contains(layout.name))
            r.fail(u"two layouts are named \"%1\""_s.arg(layout.name));
        layoutNames.insert(layout.name);
        w.layouts.append(std::move(layout));
    });
    return w;
}

WindowDescription WindowDescription::load(const QString& name)
{
    // Read once per program, on whichever thread asks first: every later opening of the window
    // copies the parsed description. Never destroyed, as a worker may still read while the
    // program exits.
    static auto* loaded = new MadeOnce<WindowDescription>;
    // The first caller for a name runs the lambda; later callers, and those arriving while it
    // runs, get a copy of its result, and a missing or bad file throws again for each of them.
    return loaded->get(name, [](const QString& key) {
        QFile file(u":/windows/"_s + key + u".json"_s);
        if (!file.open(QIODevice::ReadOnly))
            throw DescriptionError(u"window %1: no description (%2)"_s.arg(key, file.errorString()));
        return fromJson(file.readAll());
    });
}
