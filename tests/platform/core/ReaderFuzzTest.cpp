// The window-description reader and the property bags it fills, fed seeded random bytes, mutated
// descriptions and generated ones: every input is read or refused with a DescriptionError that
// names its place and its fault; nothing crashes, hangs or throws anything else. The seed is
// printed with every failure; with it the same inputs come again.

#include "platform/core/DescriptionError.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/WindowDescription.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// AddressSanitizer makes every allocation ten to twenty times as dear; the sanitizer build reads
// a fifth of the inputs, in the same order.
#ifdef __SANITIZE_ADDRESS__
constexpr int share = 5;
#else
// Each loop count is divided by share, so the sanitizer build reads 30000/5 = 6000 random inputs,
// 2000 mutated and 4000 generated; with the same seed these are the first ones of the full run.
constexpr int share = 1;
#endif

// VORNET_TEST_SEED replaces the fixed seed to explore other inputs.
quint64 seed()
{
    // toULongLong sets ok to false when the variable is unset or not a number, and then the fixed
    // seed is used; "0" parses and is a seed like any other.
    bool ok = false;
    const quint64 s = qEnvironmentVariable("VORNET_TEST_SEED").toULongLong(&ok);
    return ok ? s : 20240611;
}

// Backslash is escaped along with every byte outside printable ASCII, so a literal "\x41" in the
// input can't be mistaken for an escaped byte: 'a', 0x0A, '\\' prints as "a\x0a\x5c". Inputs of
// 500 bytes show their first 300 and then "... (500 bytes)".
std::string shown(const QByteArray& bytes)
{
    std::string out;
    for (const char b : bytes.first(qMin<qsizetype>(bytes.size(), 300))) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x20 && u < 0x7F && u != '\\')
            out += b;
        else
            out += QString::asprintf("\\x%02x", unsigned(u)).toStdString();
    }
    return bytes.size() > 300 ? out + "... (" + std::to_string(bytes.size()) + " bytes)" : out;
}

// Reads the input as the program would and touches every bag; fails the test on anything but a
// result or a DescriptionError of the form "<where>: <fault>".
void readOrRefuse(const QByteArray& input, int index)
{
    // The clock runs over the read, the bag checks and any catch, so the limit below flags an
    // input that returns but takes 1000 ms or more.
    QElapsedTimer timer;
    timer.start();
    try {
        const WindowDescription w = WindowDescription::fromJson(input);
        for (const ControlDescription& c : w.controls) {
            // control must return the very element in controls, not an equal copy; the reader
            // refuses two controls with one name, so each name has one match.
            EXPECT_EQ(w.control(c.name), &c) << "input " << index << ": " << shown(input);
            if (!c.properties)
                continue;
            // keys() yields the keys as the bag stores them, and read must still find each one
            // when asked in upper case, since the bag matches keys without case.
            for (const QString& key : c.properties->keys())
                EXPECT_TRUE(c.properties->read(key.toUpper()).isValid())
                    << "input " << index << ": " << shown(input);
            // The map is discarded; the call is made only so that converting the whole bag runs on
            // every fuzzed value.
            c.properties->toMap();
        }
    } catch (const DescriptionError& e) {
        // The place may be an odd name (even ":"), but the fault follows the last ": ".
        const std::string message = e.what();
        // rfind takes the last ": ", so a place that itself holds ": " is allowed. "window :: x:
        // unknown key" passes, while "window W: " fails because nothing follows the separator.
        const std::size_t colon = message.rfind(": ");
        EXPECT_TRUE(colon != std::string::npos && colon + 2 < message.size())
            << "input " << index << " gave the unclear error \"" << message << "\": " << shown(input);
    } catch (const std::exception& e) {
        // ADD_FAILURE records the failure and lets the loop go on to the next input.
        ADD_FAILURE() << "input " << index << " threw \"" << e.what() << "\": " << shown(input);
    } catch (...) {
        ADD_FAILURE() << "input " << index << " threw something unknown: " << shown(input);
    }
    // EXPECT rather than ASSERT, so that one slow input still lets the later ones run.
    EXPECT_LT(timer.elapsed(), 1000) << "input " << index << " took long: " << shown(input);
}

// All randomness comes from one mt19937_64, so the same seed and the same order of pick calls give
// the same inputs. Adding, removing or reordering a pick anywhere changes every later input for
// that seed.
class Fuzzer {
public:
    explicit Fuzzer(quint64 seed) : m_random(seed) {}

    // Gives 0 to n-1 inclusive, so n must be at least 1; pick(1) is always 0 and oneIn(1) always
    // true.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool oneIn(int n) { return pick(n) == 0; }

    QByteArray randomBytes()
    {
        // Lengths run from 0 to 255, so about one input in 256 is empty.
        QByteArray out(pick(256), '\0');
        for (char& b : out)
            b = char(pick(256));
        return out;
    }

    // One to eight edits: bits flipped, bytes replaced, runs deleted, doubled or moved, JSON
    // tokens put in, the end cut off.
    QByteArray mutate(QByteArray bytes)
    {
        // Splitting on spaces makes each token a piece of JSON or raw bytes that holds no space;
        // several are whole quoted keys with their colon, so an insert can add a key the reader
        // knows.
        static const QList<QByteArray> tokens =
            QByteArray(
                "{ } [ ] \" : , \\ null true false -0 1e400 -1e400 2147483648 -2147483649 4294967296 "
                "99999999999999999999999 0.5 \"\\u0000\" \"\\ud800\" \"\\udc00x\" \"kind\": "
                "\"properties\": \"font\": \"controls\": \"list\": \"name\": {\"\":{}} [[[[[[[[ \"&H\" "
                "\"&HFFFFFFFFF&\" \xc3 \xff \xef\xbb\xbf")
                .split(' ');
        for (int edits = 1 + pick(8); edits > 0; --edits) {
            // at is always inside the bytes, or 0 when they are empty, so every case below can use
            // it.
            const qsizetype at = bytes.isEmpty() ? 0 : pick(int(bytes.size()));
            // run is cut off at the end: with 10 bytes, at 7 and pick(32) giving 31, run is
            // min(32, 3) = 3.
            const qsizetype run = qMin<qsizetype>(1 + pick(32), bytes.size() - at);
            // Cases 4 and 5 both insert a token, so tokens make up 2 in 7 edits and cutting the
            // end 1 in 7.
            switch (pick(7)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(bytes[at] ^ (1 << pick(8)));
                break;
            case 1:
                if (!bytes.isEmpty())
                    bytes[at] = char(pick(256));
                break;
            case 2:
                bytes.remove(at, run);
                break;
            case 3:
                // The copy may land anywhere, the end included, since there are size + 1 places to
                // insert at.
                bytes.insert(pick(int(bytes.size()) + 1), bytes.mid(at, run));
                break;
            case 4:
            case 5:
                bytes.insert(at, tokens[pick(int(tokens.size()))]);
                break;
            default:
                // Keeps at plus half of the rest: 10 bytes with at 4 keeps 4 + 3 = 7; empty bytes
                // stay empty.
                bytes.truncate(at + (bytes.size() - at) / 2);
                break;
            }
        }
        return bytes;
    }

    // A description built from the reader's own keys, mostly with values of the right type and
    // now and then with a wrong one, an edge value or a key no reader knows.
    QByteArray description()
    {
        QJsonObject window;
        static const QStringList windowKeys = {u"name"_s,      u"caption"_s,    u"width"_s,  u"height"_s,
                                               u"backColor"_s, u"background"_s, u"shaped"_s, u"font"_s};
        for (const QString& key : windowKeys) {
            // Each window key is left out one time in three, so missing keys, "name" among them,
            // come up often.
            if (!oneIn(3))
                window.insert(key, valueFor(key));
        }
        QJsonArray controls;
        // Zero to six controls; one in twenty entries, and one in twenty whole "controls" values,
        // are replaced by some other value.
        for (int n = pick(7); n > 0; --n)
            controls.append(oneIn(20) ? anyValue(2) : QJsonValue(control()));
        window.insert(u"controls"_s, oneIn(20) ? anyValue(2) : QJsonValue(controls));
        // The extra key comes from string(), so it may be empty, a known key or one no reader
        // knows.
        if (oneIn(20))
            window.insert(string(), anyValue(2));
        const QByteArray bytes =
            QJsonDocument(window).toJson(oneIn(2) ? QJsonDocument::Compact : QJsonDocument::Indented);
        // A quarter of the generated descriptions are mutated as well, so valid JSON that is
        // almost right is also cut or broken.
        return oneIn(4) ? mutate(bytes) : bytes;
    }

    QString string()
    {
        static const QStringList texts = {
            u""_s,         u"x"_s,       u"&H00C0FFFF&"_s, u"&H8000000F"_s,
            u"&H"_s,       u"&H&"_s,     u"&HFFFFFFFFF"_s, u"&HGG"_s,
            u"-1"_s,       u"+5"_s,      u" 255 "_s,       u"4294967296"_s,
            u"dropdown"_s, u"list"_s,    u"none"_s,        u"both"_s,
            u"center"_s,   u"TextBox"_s, u"ComboBox"_s,    u"EasyButton"_s,
            u"Label"_s,    u"Slider"_s,  u"missing.txt"_s, u"../windows/Main.json"_s};
        // Three strings in four come from the list; the rest are 0 to 11 UTF-16 units, a third of
        // them from the whole 0 to 0xFFFF range (lone surrogates included) and the others plain
        // ASCII including control characters.
        if (!oneIn(4))
            return texts[pick(int(texts.size()))];
        QString out;
        for (int n = pick(12); n > 0; --n)
            out += QChar(char16_t(oneIn(3) ? pick(0x10000) : pick(0x80)));
        return out;
    }

    QJsonValue number()
    {
        // Eight edge values get 1 in 14 each, and the other 6 in 14 fall to small integers from
        // -20000 to 19999.
        switch (pick(14)) {
        case 0:
            return std::numeric_limits<int>::max();
        case 1:
            return std::numeric_limits<int>::min();
        case 2:
            // One past the largest int, 2147483648, which a 32-bit integer read must refuse.
            return qint64(std::numeric_limits<int>::max()) + 1;
        case 3:
            return std::numeric_limits<qint64>::min();
        case 4:
            return 1e300;
        case 5:
            return -0.0;
        case 6:
            return 0.5;
        case 7:
            return 4294967295.0;
        default:
            return pick(40000) - 20000;
        }
    }

    QJsonValue anyValue(int depth)
    {
        // At depth 0 only scalars can come (pick(5) covers cases 0 to 4), so anyValue(2) nests
        // arrays and objects at most two levels deep and the recursion always ends.
        switch (pick(depth > 0 ? 7 : 5)) {
        case 0:
            return QJsonValue::Null;
        case 1:
            return oneIn(2);
        case 2:
            return number();
        case 3:
        case 4:
            return string();
        case 5: {
            QJsonArray a;
            for (int n = pick(4); n > 0; --n)
                a.append(anyValue(depth - 1));
            return a;
        }
        default: {
            QJsonObject o;
            for (int n = pick(4); n > 0; --n)
                o.insert(string(), anyValue(depth - 1));
            return o;
        }
        }
    }

private:
    QJsonObject font()
    {
        QJsonObject f;
        // Each font key is present one time in two, so empty fonts, which take the defaults, are
        // common.
        for (const QString& key : {u"name"_s, u"size"_s, u"bold"_s, u"italic"_s, u"underline"_s}) {
            if (!oneIn(2))
                f.insert(key, valueFor(key));
        }
        if (oneIn(10))
            f.insert(string(), anyValue(1));
        return f;
    }

    // The stored values of a button, with the keys in any case.
    QJsonObject properties()
    {
        static const QStringList keys = {u"caption"_s, u"picture"_s, u"forecolor"_s, u"backcolor"_s,
                                         u"font"_s,    u"align"_s,   u"usesound"_s};
        QJsonObject p;
        for (int n = pick(8); n > 0; --n) {
            // Keys are uppercased one time in three, so a bag often holds two keys that differ
            // only in case and must then be refused; a key repeated exactly is overwritten by
            // QJsonObject instead.
            QString key = oneIn(8) ? string() : keys[pick(int(keys.size()))];
            if (oneIn(3))
                key = key.toUpper();
            // A "font" key in any case gets a font object three times in four, and otherwise any
            // value.
            p.insert(key, key.compare(u"font"_s, Qt::CaseInsensitive) == 0 && !oneIn(4) ? QJsonValue(font())
                                                                                        : anyValue(2));
        }
        return p;
    }

    QJsonObject control()
    {
        static const QStringList kinds = {u"TextBox"_s, u"ComboBox"_s, u"CheckBox"_s,  u"Label"_s,
                                          u"Frame"_s,   u"Image"_s,    u"EasyButton"_s};
        static const QStringList keys = {
            u"name"_s,    u"left"_s,     u"top"_s,       u"width"_s,  u"height"_s,     u"visible"_s,
            u"enabled"_s, u"tabIndex"_s, u"toolTip"_s,   u"font"_s,   u"foreColor"_s,  u"backColor"_s,
            u"text"_s,    u"textFile"_s, u"multiLine"_s, u"locked"_s, u"scrollBars"_s, u"wordWrap"_s,
            u"style"_s,   u"list"_s,     u"listFile"_s,  u"value"_s,  u"alignment"_s,  u"transparent"_s,
            u"picture"_s, u"stretch"_s,  u"properties"_s};
        QJsonObject c;
        // The kind and the name are each replaced by a bare scalar one time in twenty.
        c.insert(u"kind"_s, oneIn(20) ? anyValue(0) : QJsonValue(kinds[pick(int(kinds.size()))]));
        // Names come only from C0 to C7, so two controls often share a name and the reader must
        // refuse the window.
        c.insert(u"name"_s, oneIn(20) ? anyValue(0) : QJsonValue(u"C%1"_s.arg(pick(8))));
        for (int n = pick(6); n > 0; --n) {
            // Keys are drawn from every kind's list regardless of this control's kind, so many
            // controls hold a key their kind does not take.
            const QString& key = keys[pick(int(keys.size()))];
            c.insert(key, valueFor(key));
        }
        return c;
    }

    // One value in eight is of any type at all, whatever the key, so a known key also meets the
    // wrong type.
    QJsonValue valueFor(const QString& key)
    {
        if (oneIn(8))
            return anyValue(1);
        static const QStringList integers = {u"width"_s, u"height"_s,   u"left"_s,
                                             u"top"_s,   u"tabIndex"_s, u"value"_s};
        static const QStringList booleans = {u"shaped"_s, u"visible"_s,  u"enabled"_s,     u"multiLine"_s,
                                             u"locked"_s, u"wordWrap"_s, u"transparent"_s, u"stretch"_s,
                                             u"bold"_s,   u"italic"_s,   u"underline"_s};
        // A font's "size" also draws from number(), so sizes of 0, negative and huge come up.
        if (integers.contains(key) || key == u"size"_s)
            return number();
        if (booleans.contains(key))
            return oneIn(2);
        if (key == u"font"_s)
            return font();
        if (key == u"properties"_s)
            return properties();
        if (key == u"list"_s) {
            QJsonArray a;
            for (int n = pick(5); n > 0; --n)
                a.append(oneIn(10) ? anyValue(0) : QJsonValue(string()));
            return a;
        }
        // Every other key gets a string, which covers colours, texts, enumerated texts and file
        // names.
        return string();
    }

    std::mt19937_64 m_random;
};

TEST(ReaderFuzz, RandomBytesAreRefusedClearly)
{
    const quint64 s = seed();
    SCOPED_TRACE("seed " + std::to_string(s) + " (set VORNET_TEST_SEED to repeat another)");
    Fuzzer fuzz(s);
    for (int i = 0; i < 30000 / share; ++i)
        readOrRefuse(fuzz.randomBytes(), i);
    // Nesting far deeper than the JSON parser takes, never closed; and a button's bag nested as
    // deep as it takes.
    readOrRefuse(QByteArray(200000, '['), -1);
    // One thousand arrays opened and closed inside a button's properties, read as input -2.
    readOrRefuse("{\"name\":\"W\",\"controls\":[{\"kind\":\"EasyButton\",\"name\":\"B\",\"properties\":" +
                     QByteArray(1000, '[') + QByteArray(1000, ']') + "}]}",
                 -2);
}

TEST(ReaderFuzz, MutatedWindowDescriptionsAreReadOrRefusedClearly)
{
    const quint64 s = seed();
    SCOPED_TRACE("seed " + std::to_string(s) + " (set VORNET_TEST_SEED to repeat another)");
    QList<QByteArray> corpus;
    // VORNET_WINDOWS_DIR is a string literal macro; entryList sorts by name, so the corpus has the
    // same order on each run and a seed picks the same files.
    const QDir windows(QString::fromUtf8(VORNET_WINDOWS_DIR));
    for (const QString& name : windows.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        QFile file(windows.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        corpus.append(file.readAll());
    }
    // ASSERT stops this test at once, since with an empty corpus pick(0) below would have no value
    // to give.
    ASSERT_FALSE(corpus.isEmpty()) << "no window descriptions in " VORNET_WINDOWS_DIR;
    Fuzzer fuzz(s);
    for (int i = 0; i < 10000 / share; ++i)
        readOrRefuse(fuzz.mutate(corpus[fuzz.pick(int(corpus.size()))]), i);
}

TEST(ReaderFuzz, GeneratedWindowDescriptionsAreReadOrRefusedClearly)
{
    const quint64 s = seed();
    SCOPED_TRACE("seed " + std::to_string(s) + " (set VORNET_TEST_SEED to repeat another)");
    Fuzzer fuzz(s);
    for (int i = 0; i < 20000 / share; ++i)
        readOrRefuse(fuzz.description(), i);
}

} // namespace
