// The value lists of the editors' combos as the windows show them, compared whole with their
// wording; the creature editor's reference texts as compiled in: the code lists of the coded
// fields, the faction list and the equipment explanation. Checks what a slip in the data would break.

#include "Application.h"
#include "creature/CreatureDialogs.h"
#include "platform/ComboBox.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"
#include "support/ResourceText.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A combo's whole list as its drop-down offers it, in order.
QStringList offered(const ComboBox& combo)
{
    // Reads the drop-down's own widget entry by entry, from index 0 to count - 1, so the list is
    // what the user would be offered; an empty combo gives an empty list.
    QStringList entries;
    for (int i = 0; i < combo.comboWidget()->count(); ++i)
        entries.append(combo.comboWidget()->itemText(i));
    return entries;
}

// Both ends are included: numbers(1, 100) gives "1" to "100", 100 entries, and a first above last
// gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n));
    return out;
}

// One expected list shared by every combo named in `combos` on one window; `open` is a plain
// function so that each case can reach its window in its own way when the test runs.
struct ListCase {
    const char* window;
    Window& (*open)();
    QList<const char16_t*> combos;
    QStringList entries;
};

// Names the case in test output by its window and first combo, so `combos` must hold at least one
// name, as every case below does.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.window << '.' << QString::fromUtf16(c.combos.first()).toStdString();
}

// The application is prepared after the base fixture's set-up, before the test body opens any
// window.
class ComboListTest : public WindowTest, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        application::prepare();
    }
};

// Each combo of the case is checked against the same list with EXPECT, so one wrong combo does not
// hide the others, and the trace names the combo that differs.
TEST_P(ComboListTest, OffersItsWholeListInOrder)
{
    Window& window = GetParam().open();
    WindowRegistry::present(window);
    for (const char16_t* name : GetParam().combos) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_EQ(offered(window.comboBox(QString::fromUtf16(name))), GetParam().entries);
    }
}

// The NPC and Objects windows are looked up by name, the trainer by its type; all three return the
// registry's window for the test to present.
Window& npc()
{
    return WindowRegistry::instance().window(u"NPC"_s);
}

Window& trainer()
{
    return WindowRegistry::instance().window<Trainer>();
}

Window& objects()
{
    return WindowRegistry::instance().window(u"Objects"_s);
}

// Lists with gaps are spelled out code by code: the family list skips 10, 13, 14, 18, 22, 24 and
// 26, and the object types are 0 to 31 then 33 and 34, 34 entries with no 32.
INSTANTIATE_TEST_SUITE_P(
    Lists, ComboListTest,
    ::testing::Values(
        ListCase{"NPC",
                 npc,
                 {u"TypeNPC"},
                 {u"0 None"_s, u"1 Beast"_s, u"2 Dragonkin"_s, u"3 Demon"_s, u"4 Elemental"_s, u"5 Giant"_s,
                  u"6 Undead"_s, u"7 Humanoid"_s, u"8 Critter"_s, u"9 Mechanical"_s, u"10 Not specified"_s,
                  u"11 Totem"_s}},
        ListCase{"NPC", npc, {u"Family"}, {u"0 OTHER"_s,         u"1 Wolf"_s,
                                           u"2 Cat"_s,           u"3 Spider"_s,
                                           u"4 Bear"_s,          u"5 Boar"_s,
                                           u"6 Crocolisk"_s,     u"7 Carrion Bird"_s,
                                           u"8 Crab"_s,          u"9 Gorilla"_s,
                                           u"11 Raptor"_s,       u"12 Tallstrider"_s,
                                           u"15 Felhunter"_s,    u"16 Voidwalker"_s,
                                           u"17 Succubus"_s,     u"19 Doomguard"_s,
                                           u"20 Scorpid"_s,      u"21 Turtle"_s,
                                           u"23 Imp"_s,          u"25 Hyena"_s,
                                           u"27 Wind Serpent"_s, u"28 Remote Control"_s,
                                           u"29 Felguard"_s,     u"30 Dragonhawk"_s,
                                           u"31 Ravager"_s,      u"32 Warp Stalker"_s,
                                           u"33 Sporebat"_s,     u"34 Nether Ray"_s,
                                           u"35 Serpent"_s}},
        ListCase{"NPC",
                 npc,
                 {u"Rank"},
                 {u"0 Normal"_s, u"1 Elite"_s, u"2 Rare Elite"_s, u"3 World Boss"_s, u"4 Rare"_s}},
        ListCase{"NPC", npc, {u"Civilian", u"Leader", u"Boss"}, {u"0 False"_s, u"1 True"_s}},
        ListCase{"NPC", npc, {u"MinLvl", u"MaxLVL"}, numbers(1, 100)},
        ListCase{"Trainer",
                 trainer,
                 {u"ReqSkill"},
                 {u"0"_s, u"129"_s, u"164"_s, u"165"_s, u"171"_s, u"182"_s, u"185"_s, u"186"_s, u"197"_s,
                  u"202"_s, u"333"_s, u"356"_s, u"393"_s, u"755"_s, u"762"_s}},
        ListCase{"Objects", objects, {u"TypeObj"}, numbers(0, 31) + QStringList{u"33"_s, u"34"_s}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        // Test names join the window and the first combo, as in "NPC_TypeNPC" or "NPC_Civilian",
        // so the several NPC cases still get distinct names.
        return std::string(info.param.window) + '_' +
               QString::fromUtf16(info.param.combos.first()).toStdString();
    });

// Bare decimal codes, one a line: no sign, no blanks, no leading zeros.
std::vector<qint64> codeList(const QString& path)
{
    // The leading digit 1-9 rejects "0", "007", "-5" and " 5". A rejected line is reported with
    // its file but still converted and kept, so the count and order checks still run over every
    // line.
    static const QRegularExpression bare(u"^[1-9][0-9]*$"_s);
    std::vector<qint64> codes;
    for (const QString& line : crLfLines(path)) {
        EXPECT_TRUE(bare.match(line).hasMatch()) << path.toStdString() << ": \"" << line.toStdString() << '"';
        codes.push_back(line.toLongLong());
    }
    return codes;
}

// The ":/" paths are Qt resource paths, so the tests read the texts compiled into the program
// rather than files on disk.
const QString modelsFile = u":/texts/creature/models.txt"_s;
const QString animationsFile = u":/texts/creature/animations.txt"_s;
const QString slotsFile = u":/texts/creature/slots.txt"_s;
const QString rangedModelsFile = u":/texts/creature/ranged_models.txt"_s;
const QString rangedAnimationsFile = u":/texts/creature/ranged_animations.txt"_s;
const QString rangedSlotsFile = u":/texts/creature/ranged_slots.txt"_s;
const QString factionsFile = u":/texts/creature/factions.txt"_s;
const QString equipFile = u":/texts/creature/equip.txt"_s;

// `count` is the whole number of codes, `first` the codes expected at the start in that order, and
// `last` the final code.
struct CodeListShape {
    const QString* file;
    size_t count;
    std::vector<qint64> first;
    qint64 last;
};

void PrintTo(const CodeListShape& s, std::ostream* os)
{
    *os << s.file->toStdString();
}

class CodeListTest : public ::testing::TestWithParam<CodeListShape> {};

// The size is asserted first so that the prefix copy and back() below never read past the list. A
// duplicate fails both checks in the loop, disorder only the second; i + 1 is the line of codes[i]
// counted from 1.
TEST_P(CodeListTest, HasItsCountEndsAndRisingUniqueCodes)
{
    const CodeListShape& shape = GetParam();
    const std::vector<qint64> codes = codeList(*shape.file);
    ASSERT_EQ(codes.size(), shape.count);
    EXPECT_EQ(std::vector<qint64>(codes.begin(), codes.begin() + shape.first.size()), shape.first);
    EXPECT_EQ(codes.back(), shape.last);
    for (size_t i = 1; i < codes.size(); ++i) {
        EXPECT_NE(codes[i - 1], codes[i]) << "duplicate " << codes[i] << " at line " << i + 1;
        EXPECT_LT(codes[i - 1], codes[i]) << "out of order at line " << i + 1;
    }
}

// For example the model list must hold 597 codes, begin 782, 1373, 1440 and end with 47879; the
// ranged animation and ranged slot lists both end with 436343554.
INSTANTIATE_TEST_SUITE_P(
    Lists, CodeListTest,
    ::testing::Values(CodeListShape{&modelsFile, 597, {782, 1373, 1440}, 47879},
                      CodeListShape{&animationsFile, 119, {1926, 1927, 2466}, 352453634},
                      CodeListShape{&slotsFile, 36, {1, 2, 3, 7, 13}, 50268674},
                      CodeListShape{&rangedModelsFile, 50, {13, 23, 269}, 47630},
                      CodeListShape{&rangedAnimationsFile, 34, {20504, 23639, 37000}, 436343554},
                      CodeListShape{&rangedSlotsFile, 27, {7, 15, 25, 26, 282}, 436343554}));

// A faction row as read back: its id, its name (a name over two lines keeps its CR LF) and the
// number of lines it takes.
struct FactionRow {
    // `lines` is 1 for a row on one line and grows by one for each further line joined to its
    // name.
    int id;
    QString name;
    int lines;
};

// Reading starts at index 2, past the heading and rule. A line of digits, a tab and text starts a
// row; any other non-empty line after a row is joined to that row's name with CR LF, so
// "1676\tToWoW - Flag Trigger Horde" followed by "(DND)" gives one row of two lines. An empty
// line, or a non-row line before the first row, is reported and skipped.
std::vector<FactionRow> factionRows(const QStringList& lines)
{
    static const QRegularExpression row(u"^([0-9]+)\t(.+)$"_s);
    std::vector<FactionRow> rows;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = row.match(lines[i]);
        if (m.hasMatch()) {
            rows.push_back({m.captured(1).toInt(), m.captured(2), 1});
        } else if (rows.empty() || lines[i].isEmpty()) {
            ADD_FAILURE() << "line " << i + 1 << " is neither a row nor the rest of a name: \""
                          << lines[i].toStdString() << '"';
        } else {
            rows.back().name += u"\r\n"_s + lines[i];
            ++rows.back().lines;
        }
    }
    return rows;
}

// The heading's two columns are separated by a tab, while its rule uses blanks between the dashes.
TEST(FactionList, StartsWithItsHeadingAndRule)
{
    const QStringList lines = crLfLines(factionsFile);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Fac. ID\tName"_s);
    EXPECT_EQ(lines[1], u"---------       -------"_s);
}

// The set catches an id seen anywhere before, the comparison only disorder between neighbours;
// trimmed() looks only at the ends of the joined name, not at blanks beside an inner CR LF.
TEST(FactionList, HasSixHundredThreeRisingUniqueIdsFromOneTo2029)
{
    const std::vector<FactionRow> rows = factionRows(crLfLines(factionsFile));
    ASSERT_EQ(rows.size(), 603u);
    EXPECT_EQ(rows.front().id, 1);
    EXPECT_EQ(rows.back().id, 2029);
    QSet<int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(seen.contains(rows[i].id)) << "id " << rows[i].id << " twice";
        seen.insert(rows[i].id);
        if (i > 0) {
            EXPECT_LT(rows[i - 1].id, rows[i].id) << "out of order at id " << rows[i].id;
        }
        EXPECT_EQ(rows[i].name, rows[i].name.trimmed()) << "blanks around the name of id " << rows[i].id;
    }
}

// The ids of rows taken from more than one line are collected in file order and must be exactly
// these two.
TEST(FactionList, OnlyTheNamesOf1676And1749RunOverTwoLines)
{
    std::vector<int> longNames;
    for (const FactionRow& row : factionRows(crLfLines(factionsFile))) {
        EXPECT_LE(row.lines, 2) << "id " << row.id;
        if (row.lines > 1)
            longNames.push_back(row.id);
    }
    EXPECT_EQ(longNames, (std::vector<int>{1676, 1749}));
}

struct TellingFaction {
    // A two-line name is written with its CR LF inside, as factionRows joins it.
    int id;
    const char16_t* name;
};

void PrintTo(const TellingFaction& f, std::ostream* os)
{
    *os << "id " << f.id;
}

class TellingFactionTest : public ::testing::TestWithParam<TellingFaction> {};

// The first row with the id is compared and the test ends there; if the list has no such id, the
// failure is added after the loop.
TEST_P(TellingFactionTest, StandsAsGiven)
{
    for (const FactionRow& row : factionRows(crLfLines(factionsFile))) {
        if (row.id == GetParam().id) {
            EXPECT_EQ(row.name, QString::fromUtf16(GetParam().name));
            return;
        }
    }
    ADD_FAILURE() << "no row for id " << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(Rows, TellingFactionTest,
                         ::testing::Values(TellingFaction{1, u"PLAYER, Human"},
                                           TellingFaction{2, u"PLAYER, Orc"}, TellingFaction{7, u"Creature"},
                                           TellingFaction{35, u"Friendly"},
                                           TellingFaction{1610, u"PLAYER, Blood Elf"},
                                           TellingFaction{1629, u"PLAYER, Draenei"},
                                           TellingFaction{1676, u"ToWoW - Flag Trigger Horde\r\n(DND)"},
                                           TellingFaction{1749, u"Caverns of Time -\r\nSouthshore Guards"},
                                           TellingFaction{2029, u"Monster, Predator"}));

// "00000001 11111111 00001111 00000010" as a number; -1 for anything else.
qint64 bitPattern(const QString& pattern)
{
    // The shape check requires four groups of eight binary digits separated by single blanks. The
    // blanks are removed and the 32 digits read in base 2, so "00000000 00000000 00000000
    // 00000101" gives 5; -1 cannot be confused with a result, which is never negative.
    static const QRegularExpression shape(u"^[01]{8} [01]{8} [01]{8} [01]{8}$"_s);
    if (!shape.match(pattern).hasMatch())
        return -1;
    bool ok = false;
    // The copy is needed because remove() changes the string in place and `pattern` is a const
    // reference.
    const qint64 value = QString(pattern).remove(u' ').toLongLong(&ok, 2);
    return ok ? value : -1;
}

// One row of the equipinfo table: the columns in the order of its heading line.
struct EquipRow {
    // The numeric columns are Occurrence, Column value, C(m), C(o) and C(d), held in `occurrence`,
    // `value`, `main`, `off` and `distance`; `binary` is the pattern text as printed.
    QString kind;
    QString binary;
    qint64 occurrence;
    qint64 value;
    QString usage;
    qint64 main;
    qint64 off;
    qint64 distance;
};

// The group lines of the table in their expected order; equipRows accepts a non-row line only from
// this list, and the table test compares the order of groups with it.
const QStringList weaponKinds = {u"Daggers and knives"_s,
                                 u"One-handed axes"_s,
                                 u"Two-handed axes"_s,
                                 u"One-handed swords"_s,
                                 u"Two-handed swords"_s,
                                 u"One-handed maces"_s,
                                 u"Two-handed maces"_s,
                                 u"Staves"_s,
                                 u"Shields"_s,
                                 u"Off-hand frills"_s,
                                 u"Guns"_s,
                                 u"Thrown weapons"_s,
                                 u"Crossbows"_s,
                                 u"Bows"_s,
                                 u"Engineering tools"_s,
                                 u"Fishing poles"_s,
                                 u"Fist weapons"_s};

// Shared by equipRows, the section test and the table test, which all find the table by this exact
// line.
const QString tableHeading = u"Values of equipinfo1-3 and their usage"_s;

// The table's rows, each under the weapon kind whose group line stands above it; the table ends at
// the first empty line.
std::vector<EquipRow> equipRows(const QStringList& lines)
{
    // Columns may be separated by any run of tabs, and the usage column is any text without a tab.
    static const QRegularExpression row(u"^([01]{8} [01]{8} [01]{8} [01]{8})\t+([0-9]+)\t+([0-9]+)\t+([^\t]+)"
                                        u"\t+([0-9]+)\t+([0-9]+)\t+([0-9]+)$"_s);
    std::vector<EquipRow> rows;
    const qsizetype start = lines.indexOf(tableHeading);
    if (start < 0) {
        ADD_FAILURE() << "no table heading";
        return rows;
    }
    QString kind;
    // start + 4 skips the heading, its rule, the column line and the column rules, in that order.
    // Reading stops at the first empty line or the end of the text; a line that is not a row
    // becomes the current group even when it is reported as stray.
    for (qsizetype i = start + 4; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const QRegularExpressionMatch m = row.match(lines[i]);
        if (m.hasMatch()) {
            // A row before any group line is reported but still kept, with an empty kind.
            EXPECT_FALSE(kind.isEmpty()) << "table row before the first weapon kind";
            rows.push_back({kind, m.captured(1), m.captured(2).toLongLong(), m.captured(3).toLongLong(),
                            m.captured(4), m.captured(5).toLongLong(), m.captured(6).toLongLong(),
                            m.captured(7).toLongLong()});
        } else {
            EXPECT_TRUE(weaponKinds.contains(lines[i])) << "stray table line " << lines[i].toStdString();
            kind = lines[i];
        }
    }
    return rows;
}

// Returns the first row with the value, or nullptr; the pointer stays valid only while `rows`
// lives.
const EquipRow* findRow(const std::vector<EquipRow>& rows, qint64 value)
{
    for (const EquipRow& row : rows) {
        if (row.value == value)
            return &row;
    }
    return nullptr;
}

TEST(EquipText, IsAboutNineThousandTwoHundredCharacters)
{
    const QString text = crLfText(equipFile);
    // The bounds allow about 500 characters either side of 9200, so small edits pass while a lost
    // or doubled section fails.
    EXPECT_GE(text.size(), 8700);
    EXPECT_LE(text.size(), 9700);
    EXPECT_TRUE(text.contains(u'\t'));
}

// Each section heading stands on a line of its own, in this order, underlined by a rule as long.
TEST(EquipText, HasItsSectionsInOrder)
{
    const QStringList lines = crLfLines(equipFile);
    const QStringList headings = {u"EQUIPMENT COLUMNS OF THE CREATURE STATEMENT"_s,
                                  u"entry"_s,
                                  u"equipmodel1, equipmodel2, equipmodel3"_s,
                                  u"equipinfo1, equipinfo2, equipinfo3"_s,
                                  u"equipslot1, equipslot2, equipslot3"_s,
                                  u"Samples"_s,
                                  u"Some conclusions"_s,
                                  u"Legend"_s,
                                  tableHeading,
                                  u"Client tables of attack animations"_s};
    qsizetype previous = -1;
    for (const QString& heading : headings) {
        const qsizetype at = lines.indexOf(heading);
        ASSERT_GE(at, 0) << "no heading " << heading.toStdString();
        EXPECT_GT(at, previous) << heading.toStdString() << " out of order";
        ASSERT_LT(at + 1, lines.size());
        const QChar mark = at == 0 ? u'=' : u'-';
        EXPECT_EQ(lines[at + 1], QString(heading.size(), mark)) << "rule under " << heading.toStdString();
        previous = at;
    }
    EXPECT_TRUE(lines.contains(u"Occurrence = C(m+o+d)"_s));
    // Each legend must begin exactly one line; the prefix is escaped because of its parentheses
    // and anchored with ^.
    for (const QString& legend : {u"C(m)\t"_s, u"C(o)\t"_s, u"C(d)\t"_s}) {
        EXPECT_EQ(lines.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(legend))).size(), 1)
            << legend.toStdString();
    }
    EXPECT_TRUE(lines.contains(u"AttackAnimTypes.dbc\t(attack animation types)"_s));
    EXPECT_TRUE(lines.contains(u"AttackAnimKits.dbc\t(attack animation kits)"_s));
}

TEST(EquipText, TableHasItsColumnsAndWeaponKindsInOrder)
{
    const QStringList lines = crLfLines(equipFile);
    const qsizetype at = lines.indexOf(tableHeading);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 3, lines.size());
    const QStringList columns = {u"Binary values"_s, u"Occurrence"_s, u"Column value"_s, u"Additinal usage"_s,
                                 u"C(m)"_s,          u"C(o)"_s,       u"C(d)"_s};
    // Splitting on tabs and dropping empty parts lets any run of tabs separate the columns;
    // "Additinal usage" is spelled as the text has it.
    EXPECT_EQ(lines[at + 2].split(u'\t', Qt::SkipEmptyParts), columns);
    QStringList rules;
    for (const QString& column : columns)
        rules.append(QString(column.size(), u'-'));
    EXPECT_EQ(lines[at + 3].split(u'\t', Qt::SkipEmptyParts), rules);

    // A group is added each time the kind changes from row to row, so a group with no rows is
    // missing and a group met twice appears twice, and either makes the comparison fail.
    QStringList kinds;
    for (const EquipRow& row : equipRows(lines)) {
        if (kinds.isEmpty() || kinds.back() != row.kind)
            kinds.append(row.kind);
    }
    EXPECT_EQ(kinds, weaponKinds);
}

TEST(EquipText, TellingRowsStandInTheirGroups)
{
    const std::vector<EquipRow> rows = equipRows(crLfLines(equipFile));
    for (qint64 dagger : {13639426, 33492738, 218173186}) {
        const EquipRow* row = findRow(rows, dagger);
        // The ASSERT ends the test on a missing row before it is dereferenced, which is why the
        // lookup at the end may dereference without a check: 33493506 was found as a crossbow
        // above.
        ASSERT_NE(row, nullptr) << dagger;
        EXPECT_EQ(row->kind, u"Daggers and knives"_s) << dagger;
    }
    for (qint64 crossbow : {33493506, 436277762}) {
        const EquipRow* row = findRow(rows, crossbow);
        ASSERT_NE(row, nullptr) << crossbow;
        EXPECT_EQ(row->kind, u"Crossbows"_s) << crossbow;
    }
    EXPECT_EQ(findRow(rows, 33493506)->occurrence, 140);
}

// Every row: its bit pattern is its column value, its occurrence the sum of the three counts, and a
// value used in a hand or in the distance slot is offered by that field's list.
TEST(EquipText, TableRowsAgreeWithThemselvesAndWithTheLists)
{
    // codeList also reports any malformed line of the two animation lists here.
    const std::vector<EquipRow> rows = equipRows(crLfLines(equipFile));
    ASSERT_FALSE(rows.empty());
    const std::vector<qint64> handList = codeList(animationsFile);
    const std::vector<qint64> rangedList = codeList(rangedAnimationsFile);
    const QSet<qint64> hands(handList.begin(), handList.end());
    const QSet<qint64> ranged(rangedList.begin(), rangedList.end());
    QSet<qint64> values;
    for (const EquipRow& row : rows) {
        EXPECT_EQ(bitPattern(row.binary), row.value) << row.binary.toStdString();
        EXPECT_EQ(row.occurrence, row.main + row.off + row.distance) << row.value;
        EXPECT_GT(row.occurrence, 0) << row.value;
        EXPECT_FALSE(values.contains(row.value)) << row.value << " twice";
        values.insert(row.value);
        // A value counted in either hand must be in the hand animation list, and a value counted
        // at distance in the ranged list; a row may need both.
        if (row.main + row.off > 0) {
            EXPECT_TRUE(hands.contains(row.value)) << row.value << " missing from the animation list";
        }
        if (row.distance > 0) {
            EXPECT_TRUE(ranged.contains(row.value)) << row.value << " missing from the ranged animation list";
        }
    }
}

// Outside the table every bit pattern is printed as "value = pattern"; together with the table rows
// that accounts for every pattern in the text, and each one equals its value.
TEST(EquipText, EveryPrintedBitPatternEqualsItsValue)
{
    // First every pattern in the text is counted, then each pattern printed as "value = pattern"
    // is checked. Table rows start with their pattern and a tab, so they are not counted as
    // samples; with, say, 3 samples and 80 table rows the text must hold exactly 83 patterns, and
    // any other pattern makes the totals differ.
    const QString text = crLfText(equipFile);
    static const QRegularExpression anyPattern(u"[01]{8} [01]{8} [01]{8} [01]{8}"_s);
    static const QRegularExpression sample(u"([0-9]+) = ([01]{8} [01]{8} [01]{8} [01]{8})"_s);
    qsizetype patterns = 0;
    for (auto it = anyPattern.globalMatch(text); it.hasNext(); it.next())
        ++patterns;
    qsizetype checked = 0;
    for (auto it = sample.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(bitPattern(m.captured(2)), m.captured(1).toLongLong()) << m.captured(0).toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 2) << "no samples with their patterns";
    const qsizetype tableRows = qsizetype(equipRows(crLfLines(equipFile)).size());
    EXPECT_EQ(patterns, checked + tableRows) << "a bit pattern stands without its value";
}

} // namespace
