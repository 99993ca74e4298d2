// The five attribute dialogs: the fragment each hands to its holder, what the close button and
// a reopening leave, and their field-help buttons.

#include "item/ItemDialogs.h"
#include "frame/Infos.h"
#include "item/ItemTest.h"
#include "platform/ComboBox.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct AttributeDialog {
    const char* name;
    QStringView opener;
    QStringView holder;
    // The value order: an input's name, or "=0" for a constant zero.
    QStringList order;
    Window& (*of)(WindowRegistry&);
};

QStringList numbered(const QStringList& stems, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        for (const QString& stem : stems)
            names.append(stem + QString::number(n).rightJustified(2, u'0'));
    }
    return names;
}

const AttributeDialog attributeDialogs[] = {
    {"Stats", u"EasyButton11", u"Text3", numbered({u"Type"_s, u"Val"_s}, 10),
     [](WindowRegistry& r) -> Window& { return r.window<Stats>(); }},
    {"Damage", u"EasyButton21", u"Text2", numbered({u"Min"_s, u"Max"_s, u"Type"_s}, 5),
     [](WindowRegistry& r) -> Window& { return r.window<Damage>(); }},
    {"Spell", u"EasyButton23", u"Text5",
     numbered({u"ID"_s, u"Trigger"_s, u"Charge"_s, u"Coold"_s, u"Cat"_s, u"CatCoold"_s}, 5),
     [](WindowRegistry& r) -> Window& { return r.window<Spell>(); }},
    {"Resist",
     u"EasyButton10",
     u"Text4",
     {u"Holy"_s, u"Fire"_s, u"Nature"_s, u"Frost"_s, u"Shadow"_s, u"Arcane"_s},
     [](WindowRegistry& r) -> Window& { return r.window<Resist>(); }},
    {"Socket",
     u"EasyButton14",
     u"Text7",
     {u"Sock01"_s, u"=0"_s, u"Sock02"_s, u"=0"_s, u"Sock03"_s, u"=0"_s, u"SockBonus"_s},
     [](WindowRegistry& r) -> Window& { return r.window<Socket>(); }},
};

class AttributeDialogTest : public ItemTest, public ::testing::WithParamInterface<AttributeDialog> {
protected:
    Window& openDialog()
    {
        click(editor(), GetParam().opener);
        Window& dialog = GetParam().of(registry);
        presentForInput(dialog);
        return dialog;
    }
    QString zeros() const { return u"'0',"_s.repeated(GetParam().order.size()); }
};

TEST_P(AttributeDialogTest, GoWritesEveryInputInTheColumnOrderAndCloses)
{
    Window& dialog = openDialog();
    QString expected;
    for (const QString& place : GetParam().order) {
        if (place == u"=0") {
            expected += u"'0',"_s;
            continue;
        }
        EXPECT_EQ(dialog.control<TextField>(place).text(), u"0"_s) << place.toStdString();
        type(dialog, place, u"x-"_s + place);
        expected += u"'x-"_s + place + u"',"_s;
    }
    click(dialog, u"EasyButton1");
    settle();
    EXPECT_EQ(holder(GetParam().holder), expected);
    EXPECT_EQ(GetParam().of(registry).isVisible(), false);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(AttributeDialogTest, ReopenedItStartsAtZeroAndOnlyGoWrites)
{
    Window& dialog = openDialog();
    const QString first = GetParam().order.front();
    type(dialog, first, u"9"_s);
    click(dialog, u"EasyButton1");
    settle();
    const QString handedOver = holder(GetParam().holder);
    ASSERT_TRUE(handedOver.startsWith(u"'9',"_s));

    // The close button writes nothing, whatever was typed.
    Window& again = openDialog();
    EXPECT_EQ(again.control<TextField>(first).text(), u"0"_s);
    type(again, first, u"8"_s);
    click(again, u"EasyButton3");
    settle();
    EXPECT_EQ(holder(GetParam().holder), handedOver);

    // GO at once resets the holder to zeros, the holder's own initial text.
    Window& third = openDialog();
    click(third, u"EasyButton1");
    settle();
    EXPECT_EQ(holder(GetParam().holder), zeros());
}

TEST_P(AttributeDialogTest, GoWithTheItemWindowClosedFillsAnUnseenOne)
{
    Window& dialog = openDialog();
    registry.close<ITEMS>();
    settle();
    type(dialog, GetParam().order.back(), u"it's \\"_s);
    click(dialog, u"EasyButton1");
    settle();
    ITEMS* unseen = registry.ifOpen<ITEMS>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_TRUE(unseen->textBox(GetParam().holder).text().endsWith(u"'it''s \\\\',"_s));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AttributeDialogTest, ::testing::ValuesIn(attributeDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTest, TheFragmentsOfTheWorkedExamples)
{
    struct Case {
        QStringView opener;
        Window& (*of)(WindowRegistry&);
        QList<QPair<QStringView, QString>> typed;
        QStringView holder;
        QString fragment;
    };
    const Case cases[] = {
        // Nature goes before frost, whatever the layout.
        {u"EasyButton10",
         [](WindowRegistry& r) -> Window& { return r.window<Resist>(); },
         {{u"Holy", u"5"_s},
          {u"Fire", u"10"_s},
          {u"Frost", u"15"_s},
          {u"Nature", u"20"_s},
          {u"Shadow", u"25"_s},
          {u"Arcane", u"30"_s}},
         u"Text4",
         u"'5','10','20','15','25','30',"_s},
        {u"EasyButton14",
         [](WindowRegistry& r) -> Window& { return r.window<Socket>(); },
         {{u"Sock01", u"8"_s}, {u"Sock02", u"2"_s}, {u"Sock03", u"0"_s}, {u"SockBonus", u"2860"_s}},
         u"Text7",
         u"'8','0','2','0','0','0','2860',"_s},
        {u"EasyButton11",
         [](WindowRegistry& r) -> Window& { return r.window<Stats>(); },
         {{u"Type01", u"7"_s}, {u"Val01", u"15"_s}},
         u"Text3",
         u"'7','15',"_s + u"'0',"_s.repeated(18)},
        // An empty input gives '' at its place.
        {u"EasyButton21",
         [](WindowRegistry& r) -> Window& { return r.window<Damage>(); },
         {{u"Max02", QString()}, {u"Type03", u"word"_s}},
         u"Text2",
         u"'0','0','0','0','','0','0','0','word','0','0','0','0','0','0',"_s},
    };
    for (const Case& c : cases) {
        click(editor(), c.opener);
        Window& dialog = c.of(registry);
        presentForInput(dialog);
        for (const auto& [input, text] : c.typed)
            type(dialog, input, text);
        click(dialog, u"EasyButton1");
        settle();
        EXPECT_EQ(holder(c.holder), c.fragment);
    }
}

TEST_F(ItemTest, AttributeDialogsHelpButtonsShowTheirTopics)
{
    struct Case {
        QStringView opener;
        Window& (*of)(WindowRegistry&);
        QStringView button;
        int topic;
        bool clicks;
    };
    const auto stats = [](WindowRegistry& r) -> Window& { return r.window<Stats>(); };
    const auto damage = [](WindowRegistry& r) -> Window& { return r.window<Damage>(); };
    const auto spell = [](WindowRegistry& r) -> Window& { return r.window<Spell>(); };
    const auto socket = [](WindowRegistry& r) -> Window& { return r.window<Socket>(); };
    QList<Case> cases;
    for (QStringView b :
         {u"EasyButton10", u"EasyButton12", u"EasyButton13", u"EasyButton14", u"EasyButton15",
          u"EasyButton16", u"EasyButton17", u"EasyButton18", u"EasyButton19", u"EasyButton20"})
        cases.append({u"EasyButton11", stats, b, 10, false});
    for (QStringView b :
         {u"EasyButton22", u"EasyButton24", u"EasyButton26", u"EasyButton28", u"EasyButton30"})
        cases.append({u"EasyButton21", damage, b, 11, true});
    for (QStringView b :
         {u"EasyButton25", u"EasyButton27", u"EasyButton29", u"EasyButton31", u"EasyButton32"})
        cases.append({u"EasyButton23", spell, b, 12, false});
    cases.append({u"EasyButton14", socket, u"EasyButton13", 20, false});
    for (QStringView b : {u"EasyButton15", u"EasyButton16", u"EasyButton17"})
        cases.append({u"EasyButton14", socket, b, 21, false});
    for (const Case& c : cases) {
        click(editor(), c.opener);
        Window& dialog = c.of(registry);
        presentForInput(dialog);
        sounds.images.clear();
        click(dialog, c.button);
        EXPECT_EQ(sounds.images.size(), c.clicks ? 1 : 0) << c.button.toString().toStdString();
        Infos* infos = registry.ifOpen<Infos>();
        ASSERT_NE(infos, nullptr);
        for (int n = 1; n <= 26; ++n)
            EXPECT_EQ(infos->textBox(u"Text"_s + QString::number(n)).isVisible(), n == c.topic)
                << c.button.toString().toStdString() << " topic " << n;
        // The dialog stays open beside the help.
        EXPECT_TRUE(dialog.isVisible());
    }
}

} // namespace
