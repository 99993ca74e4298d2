// Every fragment dialog of every editor: "GO" writes the value fragment of its inputs over its
// holder and closes, the close button writes nothing, each opening starts at "0", and a closed
// editor is created unseen to receive the fragment.

#include "item/ItemDialogs.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "quest/Quest.h"
#include "quest/QuestDialogs.h"
#include "support/NumberedNames.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The place of a constant zero in a value order.
const QString constantZero = u"=0"_s;

struct FragmentCase {
    WindowRef dialog;
    WindowRef editor;
    QStringView opener;
    QStringView holder;
    // The value order: an input's name, or constantZero.
    QStringList order;
};

void PrintTo(const FragmentCase& c, std::ostream* os)
{
    *os << c.dialog.name;
}

// The inputs of each stem numbered 01 to `count`, number after number ("Min01", "Max01", ...).
QStringList byNumber(const QStringList& stems, int count)
{
    return testing_names::numbered(stems, count, testing_names::Order::NumberByNumber);
}

// The inputs of each stem numbered 01 to `count`, stem after stem ("Item01" ... "Count01" ...).
QStringList byStem(const QStringList& stems, int count)
{
    return testing_names::numbered(stems, count, testing_names::Order::StemByStem);
}

const WindowRef items = windowRef<ITEMS>("ITEMS");
const WindowRef quest = windowRef<Quest>("Quest");

const FragmentCase fragmentDialogs[] = {
    {windowRef<Stats>("Stats"), items, u"EasyButton11", u"Text3", byNumber({u"Type"_s, u"Val"_s}, 10)},
    {windowRef<Damage>("Damage"), items, u"EasyButton21", u"Text2",
     byNumber({u"Min"_s, u"Max"_s, u"Type"_s}, 5)},
    {windowRef<Spell>("Spell"), items, u"EasyButton23", u"Text5",
     byNumber({u"ID"_s, u"Trigger"_s, u"Charge"_s, u"Coold"_s, u"Cat"_s, u"CatCoold"_s}, 5)},
    {windowRef<Resist>("Resist"),
     items,
     u"EasyButton10",
     u"Text4",
     {u"Holy"_s, u"Fire"_s, u"Nature"_s, u"Frost"_s, u"Shadow"_s, u"Arcane"_s}},
    {windowRef<Socket>("Socket"),
     items,
     u"EasyButton14",
     u"Text7",
     {u"Sock01"_s, constantZero, u"Sock02"_s, constantZero, u"Sock03"_s, constantZero, u"SockBonus"_s}},
    {windowRef<ReqItem>("ReqItem"), quest, u"EasyButton9", u"ReqItemB",
     byStem({u"ReqItem"_s, u"Count"_s}, 4)},
    {windowRef<ReqKill>("ReqKill"), quest, u"EasyButton10", u"ReqKillB",
     byStem({u"ReqKill"_s, u"Count"_s}, 4)},
    {windowRef<ReqCast>("ReqCast"), quest, u"EasyButton11", u"ReqSpellB", byStem({u"ReqSpell"_s}, 4)},
    {windowRef<RewChoiceItem>("RewChoiceItem"), quest, u"EasyButton12", u"RewChoiceB",
     byStem({u"Item"_s, u"Count"_s}, 6)},
    {windowRef<RewItem>("RewItem"), quest, u"EasyButton13", u"RewItemB", byStem({u"Item"_s, u"Count"_s}, 4)},
    {windowRef<RepFac>("RepFac"),
     quest,
     u"EasyButton14",
     u"RewFacB",
     {u"Faction01"_s, u"Faction02"_s, u"RewPtsFac01"_s, u"RewPtsFac02"_s, u"RepLimit"_s}},
    {windowRef<ReqQuest>("ReqQuest"), quest, u"EasyButton15", u"ReqQuestB",
     byStem({u"ReqQuest"_s, u"ReqItem"_s, u"Count"_s}, 4)},
};

class FragmentDialogTest : public ProgramTest, public ::testing::WithParamInterface<FragmentCase> {
protected:
    Window& openDialog() { return openFrom(shown(GetParam().editor), GetParam().opener, GetParam().dialog); }
    QString holder() { return GetParam().editor.window(registry).textBox(GetParam().holder).text(); }
    // The inputs of the value order, without its constants.
    QStringList inputs() const
    {
        QStringList names = GetParam().order;
        names.removeAll(constantZero);
        return names;
    }
};

TEST_P(FragmentDialogTest, GoWritesEveryInputInTheColumnOrderAndCloses)
{
    Window& dialog = openDialog();
    QString expected;
    for (const QString& place : GetParam().order) {
        if (place == constantZero) {
            expected += u"'0',"_s;
            continue;
        }
        EXPECT_EQ(dialog.control<TextField>(place).text(), u"0"_s) << place.toStdString();
        type(dialog, place, u"x-"_s + place);
        expected += u"'x-"_s + place + u"',"_s;
    }
    click(dialog, u"EasyButton1");
    settle();
    EXPECT_EQ(holder(), expected);
    EXPECT_EQ(GetParam().dialog.ifOpen(registry), nullptr);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(FragmentDialogTest, ReopenedItStartsAtZeroAndOnlyGoWrites)
{
    // The holder starts as the all-zero fragment of its length.
    const QString zeros = u"'0',"_s.repeated(GetParam().order.size());
    ASSERT_EQ(holder(), zeros);
    Window& dialog = openDialog();
    const QString first = inputs().front();
    type(dialog, first, u"it's"_s);
    click(dialog, u"EasyButton1");
    settle();
    const QString handedOver = holder();
    ASSERT_TRUE(handedOver.startsWith(u"'it''s',"_s)) << handedOver.toStdString();

    // The close button writes nothing, whatever was typed.
    Window& again = openDialog();
    for (const QString& input : inputs())
        EXPECT_EQ(again.control<TextField>(input).text(), u"0"_s) << input.toStdString();
    type(again, first, u"8"_s);
    click(again, u"EasyButton3");
    settle();
    EXPECT_EQ(GetParam().dialog.ifOpen(registry), nullptr);
    EXPECT_EQ(holder(), handedOver);

    // GO at once resets the holder to zeros.
    Window& third = openDialog();
    click(third, u"EasyButton1");
    settle();
    EXPECT_EQ(holder(), zeros);
}

TEST_P(FragmentDialogTest, GoWithTheEditorClosedFillsAnUnseenOne)
{
    Window& dialog = openDialog();
    GetParam().editor.window(registry).close();
    settle();
    ASSERT_EQ(GetParam().editor.ifOpen(registry), nullptr);
    type(dialog, inputs().back(), u"it's \\"_s);
    click(dialog, u"EasyButton1");
    settle();
    Window* unseen = GetParam().editor.ifOpen(registry);
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_TRUE(holder().endsWith(u"'it''s \\\\',"_s)) << holder().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FragmentDialogTest, ::testing::ValuesIn(fragmentDialogs),
                         [](const auto& info) { return std::string(info.param.dialog.name); });

} // namespace
