/*
 * Turns JSON window descriptions from resources into WindowDescription and ControlDescription
 * values and rejects anything it does not expect. Reader wraps one JSON object with a place name,
 * and each of its failures throws DescriptionError prefixed with that name. fromJson checks the
 * window's keys, then passes each control to readControl, which looks its kind up in kinds() to
 * learn which keys beyond the common ones it may carry. load reads ":/windows/<name>.json", and
 * parseOleColor reads the colour strings.
 */
#include "WindowDescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// These are the only keys a window object may hold; allowOnly turns any other key into a failure.
const QSet<QString> windowKeys = {u"name"_qs,   u"caption"_qs,   u"width"_qs,
                                  u"height"_qs, u"backColor"_qs, u"background"_qs,
                                  u"shaped"_qs, u"font"_qs,      u"controls"_qs};
// Every control may carry these keys whatever its kind; each kind adds its own set in kinds().
const QSet<QString> commonKeys = {
    u"kind"_qs,    u"name"_qs,     u"left"_qs,    u"top"_qs,  u"width"_qs,     u"height"_qs,   u"visible"_qs,
    u"enabled"_qs, u"tabIndex"_qs, u"toolTip"_qs, u"font"_qs, u"foreColor"_qs, u"backColor"_qs};
const QSet<QString> fontKeys = {u"name"_qs, u"size"_qs, u"bold"_qs, u"italic"_qs, u"underline"_qs};

// Pairs a kind's enum with the keys only that kind accepts.
struct KindInfo {
    ControlKind kind;
    QSet<QString> keys;
};

const QHash<QString, KindInfo>& kinds()
{
    // This function-local static is built once, on the first call.
    static const QHash<QString, KindInfo> table = {
        {u"TextBox"_qs,
         {ControlKind::TextBox,
          {u"text"_qs, u"textFile"_qs, u"multiLine"_qs, u"locked"_qs, u"scrollBars"_qs, u"wordWrap"_qs}}},
        {u"ComboBox"_qs, {ControlKind::ComboBox, {u"text"_qs, u"style"_qs, u"list"_qs, u"listFile"_qs}}},
        {u"CheckBox"_qs, {ControlKind::CheckBox, {u"text"_qs, u"value"_qs, u"transparent"_qs}}},
        {u"Label"_qs, {ControlKind::Label, {u"text"_qs, u"alignment"_qs, u"transparent"_qs, u"wordWrap"_qs}}},
        {u"Frame"_qs, {ControlKind::Frame, {u"text"_qs, u"transparent"_qs}}},
        {u"Image"_qs, {ControlKind::Image, {u"picture"_qs, u"stretch"_qs}}},
        {u"EasyButton"_qs, {ControlKind::EasyButton, {u"properties"_qs}}},
    };
    return table;
}

// Reads one object's values by key, failing on unknown keys and on values of the wrong type.
class Reader {
public:
    // m_where starts every failure message, for example "window Main control Name: unknown key
    // ...".
    Reader(const QJsonObject& object, QString where) : m_object(object), m_where(std::move(where)) {}

    // The second set lets a control accept both the common keys and its kind's keys in one pass.
    void allowOnly(const QSet<QString>& a, const QSet<QString>& b = {}) const
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!a.contains(it.key()) && !b.contains(it.key()))
                fail(u"unknown key \"%1\""_qs.arg(it.key()));
        }
    }
    bool has(const QString& key) const { return m_object.contains(key); }
    QJsonValue value(const QString& key) const { return m_object.value(key); }

    QString string(const QString& key, const QString& fallback = {}) const
    {
        const QJsonValue v = m_object.value(key);
        // Only an absent key takes the fallback; a present value of the wrong type, JSON null
        // included, fails.
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            fail(u"\"%1\" must be a string"_qs.arg(key));
        return v.toString();
    }
    int integer(const QString& key, int fallback = 0) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        // This rejects 3.5 and values beyond int range, because toInt does not give back the same
        // number for them.
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            fail(u"\"%1\" must be a whole number"_qs.arg(key));
        return v.toInt();
    }
    double number(const QString& key, double fallback) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble())
            fail(u"\"%1\" must be a number"_qs.arg(key));
        return v.toDouble();
    }
    bool boolean(const QString& key, bool fallback) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(u"\"%1\" must be true or false"_qs.arg(key));
        return v.toBool();
    }
    QStringList strings(const QString& key) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(u"\"%1\" must be a list of strings"_qs.arg(key));
        QStringList out;
        for (const QJsonValue& item : v.toArray()) {
            if (!item.isString())
                fail(u"\"%1\" must be a list of strings"_qs.arg(key));
            out.append(item.toString());
        }
        return out;
    }
    std::optional<quint32> color(const QString& key) const
    {
        if (!has(key))
            return std::nullopt;
        // Any failure, including a value that is not a string, is reported as not being an OLE
        // colour.
        try {
            return parseOleColor(string(key));
        } catch (const DescriptionError&) {
            fail(u"\"%1\" is not an OLE colour"_qs.arg(key));
        }
    }
    std::optional<FontDescription> font(const QString& key) const
    {
        if (!has(key))
            return std::nullopt;
        if (!value(key).isObject())
            fail(u"\"%1\" must be an object"_qs.arg(key));
        // The nested reader adds " font" to the place name, so font errors name the window or
        // control they belong to.
        const Reader f(value(key).toObject(), m_where + u" font"_qs);
        f.allowOnly(fontKeys);
        // The font starts from FontDescription's defaults, and each key that is present overrides
        // one field.
        FontDescription d;
        d.name = f.string(u"name"_qs, d.name);
        d.size = f.number(u"size"_qs, d.size);
        d.bold = f.boolean(u"bold"_qs, d.bold);
        d.italic = f.boolean(u"italic"_qs, d.italic);
        d.underline = f.boolean(u"underline"_qs, d.underline);
        return d;
    }
    QString oneOf(const QString& key, const QStringList& choices) const
    {
        // An absent key gives the first choice: with no "scrollBars", for example, the result is
        // "none".
        const QString v = string(key, choices.first());
        if (!choices.contains(v))
            fail(u"\"%1\" must be one of %2"_qs.arg(key, choices.join(u", ")));
        return v;
    }

    // Because this is noreturn, code after a failed check needs no return value of its own.
    [[noreturn]] void fail(const QString& what) const { throw DescriptionError(m_where + u": "_qs + what); }

private:
    QJsonObject m_object;
    QString m_where;
};

// A UTF-8 text resource under ":/texts/", byte for byte.
QString readTextFile(const Reader& r, const QString& name)
{
    QFile file(u":/texts/"_qs + name);
    if (!file.open(QIODevice::ReadOnly))
        r.fail(u"no text file %1"_qs.arg(file.fileName()));
    // The bytes are decoded as they are, so CR LF line breaks in the resource survive into the
    // text.
    return QString::fromUtf8(file.readAll());
}

ControlDescription readControl(const QJsonObject& object, const QString& windowName)
{
    // The name is taken raw here, only for messages; a missing name shows up as empty until it is
    // checked below.
    const Reader r(object, windowName + u" control "_qs + object.value(u"name"_qs).toString());
    ControlDescription c;
    c.kindName = r.string(u"kind"_qs);
    const auto kind = kinds().constFind(c.kindName);
    if (kind == kinds().constEnd())
        r.fail(u"unknown kind \"%1\""_qs.arg(c.kindName));
    // Unknown keys can be checked only after the kind is known, because the allowed set depends on
    // it.
    r.allowOnly(commonKeys, kind->keys);
    c.kind = kind->kind;
    c.name = r.string(u"name"_qs);
    if (c.name.isEmpty())
        r.fail(u"a control needs a name"_qs);
    c.left = r.integer(u"left"_qs);
    c.top = r.integer(u"top"_qs);
    c.width = r.integer(u"width"_qs);
    c.height = r.integer(u"height"_qs);
    c.visible = r.boolean(u"visible"_qs, true);
    c.enabled = r.boolean(u"enabled"_qs, true);
    c.tabIndex = r.integer(u"tabIndex"_qs, -1);
    c.toolTip = r.string(u"toolTip"_qs);
    c.font = r.font(u"font"_qs);
    c.foreColor = r.color(u"foreColor"_qs);
    c.backColor = r.color(u"backColor"_qs);
    // Every field is read for every kind; a key the kind does not allow was already rejected, so
    // it ends up at its default.
    c.text = r.string(u"text"_qs);
    if (r.has(u"textFile"_qs)) {
        if (r.has(u"text"_qs))
            r.fail(u"\"text\" and \"textFile\" exclude each other"_qs);
        c.text = readTextFile(r, r.string(u"textFile"_qs));
    }
    c.multiLine = r.boolean(u"multiLine"_qs, false);
    c.locked = r.boolean(u"locked"_qs, false);
    c.scrollBars = r.oneOf(u"scrollBars"_qs, {u"none"_qs, u"horizontal"_qs, u"vertical"_qs, u"both"_qs});
    c.style = r.oneOf(u"style"_qs, {u"dropdown"_qs, u"list"_qs});
    c.list = r.strings(u"list"_qs);
    if (r.has(u"listFile"_qs)) {
        if (r.has(u"list"_qs))
            r.fail(u"\"list\" and \"listFile\" exclude each other"_qs);
        // The file is split on CR LF and empty entries are dropped, so "a\r\n\r\nb\r\n" gives
        // ["a", "b"].
        c.list = readTextFile(r, r.string(u"listFile"_qs)).split(u"\r\n"_qs, Qt::SkipEmptyParts);
    }
    c.value = r.integer(u"value"_qs, 0);
    c.alignment = r.oneOf(u"alignment"_qs, {u"left"_qs, u"right"_qs, u"center"_qs});
    c.transparent = r.boolean(u"transparent"_qs, false);
    c.wordWrap = r.boolean(u"wordWrap"_qs, true);
    c.picture = r.string(u"picture"_qs);
    c.stretch = r.boolean(u"stretch"_qs, false);
    if (r.has(u"properties"_qs)) {
        if (!r.value(u"properties"_qs).isObject())
            r.fail(u"\"properties\" must be an object"_qs);
        // The properties object is kept as a variant map, and hasProperties tells an empty bag
        // from an absent one.
        c.properties = PropertyBag(r.value(u"properties"_qs).toObject().toVariantMap());
        c.hasProperties = true;
    }
    return c;
}

} // namespace

const ControlDescription* WindowDescription::control(QStringView name) const
{
    // This is a linear search; fromJson rejects duplicate names, so at most one control matches.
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
    if (error.error != QJsonParseError::NoError)
        throw DescriptionError(
            u"window description: %1 at offset %2"_qs.arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw DescriptionError(u"window description: not a JSON object"_qs);
    const QJsonObject object = document.object();
    WindowDescription w;
    const Reader r(object, u"window "_qs + object.value(u"name"_qs).toString());
    r.allowOnly(windowKeys);
    w.name = r.string(u"name"_qs);
    if (w.name.isEmpty())
        r.fail(u"a window needs a name"_qs);
    w.caption = r.string(u"caption"_qs);
    w.width = r.integer(u"width"_qs);
    w.height = r.integer(u"height"_qs);
    w.backColor = r.color(u"backColor"_qs);
    w.background = r.string(u"background"_qs);
    w.shaped = r.boolean(u"shaped"_qs, false);
    w.font = r.font(u"font"_qs);
    // An absent "controls" reads as an undefined value, whose toArray() is empty, so the window
    // simply has no controls.
    if (r.has(u"controls"_qs) && !r.value(u"controls"_qs).isArray())
        r.fail(u"\"controls\" must be a list"_qs);
    QSet<QString> names;
    for (const QJsonValue& item : r.value(u"controls"_qs).toArray()) {
        if (!item.isObject())
            r.fail(u"every control must be an object"_qs);
        ControlDescription c = readControl(item.toObject(), w.name);
        // readControl already rejected empty names, so only a real repeat of a name fails here.
        if (names.contains(c.name))
            r.fail(u"two controls are named \"%1\""_qs.arg(c.name));
        names.insert(c.name);
        w.controls.append(std::move(c));
    }
    return w;
}

WindowDescription WindowDescription::load(const QString& name)
{
    QFile file(u":/windows/"_qs + name + u".json"_qs);
    if (!file.open(QIODevice::ReadOnly))
        throw DescriptionError(u"window %1: no description (%2)"_qs.arg(name, file.errorString()));
    return fromJson(file.readAll());
}

quint32 parseOleColor(const QString& text)
{
    // "&H" in either case marks hex with an optional trailing "&": "&H8000000F&" gives 0x8000000F,
    // while "255" is read as decimal; an empty rest or a value beyond 32 bits fails.
    QString t = text.trimmed();
    bool ok = false;
    quint32 value = 0;
    if (t.startsWith(u"&H"_qs, Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&'))
            t.chop(1);
        value = t.toUInt(&ok, 16);
    } else {
        value = t.toUInt(&ok, 10);
    }
    if (!ok)
        throw DescriptionError(u"\"%1\" is not an OLE colour"_qs.arg(text));
    return value;
}
