// The five attribute dialogs: the fragments of the worked examples, and their field-help
// buttons.

#include "item/ItemDialogs.h"
#include "frame/Infos.h"
#include "item/ItemTest.h"
#include "platform/ComboBox.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each case opens one attribute dialog from the editor, types only the listed fields and hands
// back with EasyButton1. The test then compares the editor holder named in the case with the
// fragment. Every place that was not typed shows '0'. Each value is quoted and followed by a
// comma, trailing comma included.
TEST_F(ItemTest, TheFragmentsOfTheWorkedExamples)
{
    struct Case {
        QStringView opener;
        WindowRef dialog;
        Typed typed;
        QStringView holder;
        QString fragment;
    };
    // The Socket case puts Sock01's 8 at the first of its seven places, Sock02's 2 at the third
    // and SockBonus's 2860 at the seventh. The Stats case fills two of its twenty places and
    // leaves eighteen zeros. The Damage case has fifteen places and shows that a non-numeric text
    // such as "word" passes through unchanged.
    const Case cases[] = {
        // Nature goes before frost, whatever the layout.
        {u"EasyButton10",
         windowRef<Resist>("Resist"),
         {{u"Holy", u"5"_s},
          {u"Fire", u"10"_s},
          {u"Frost", u"15"_s},
          {u"Nature", u"20"_s},
          {u"Shadow", u"25"_s},
          {u"Arcane", u"30"_s}},
         u"Text4",
         u"'5','10','20','15','25','30',"_s},
        {u"EasyButton14",
         windowRef<Socket>("Socket"),
         {{u"Sock01", u"8"_s}, {u"Sock02", u"2"_s}, {u"Sock03", u"0"_s}, {u"SockBonus", u"2860"_s}},
         u"Text7",
         u"'8','0','2','0','0','0','2860',"_s},
        {u"EasyButton11",
         windowRef<Stats>("Stats"),
         {{u"Type01", u"7"_s}, {u"Val01", u"15"_s}},
         u"Text3",
         u"'7','15',"_s + u"'0',"_s.repeated(18)},
        // An empty input gives '' at its place.
        {u"EasyButton21",
         windowRef<Damage>("Damage"),
         {{u"Max02", QString()}, {u"Type03", u"word"_s}},
         u"Text2",
         u"'0','0','0','0','','0','0','0','word','0','0','0','0','0','0',"_s},
    };
    // settle() after each hand-over lets the editor update the holder before it is read. Without
    // it the comparison could see the previous state.
    for (const Case& c : cases) {
        handOver(editor(), c.opener, c.dialog, c.typed, {u"EasyButton1"});
        settle();
        EXPECT_EQ(holder(c.holder), c.fragment);
    }
}

// Every help button of every attribute dialog must show exactly its topic box among Text1 to
// Text26 in Infos. Only the Damage dialog's buttons add one entry to sounds.images. The dialog
// itself must stay visible.
TEST_F(ItemTest, AttributeDialogsHelpButtonsShowTheirTopics)
{
    struct Case {
        QStringView opener;
        WindowRef dialog;
        QStringView button;
        int topic;
        bool clicks;
    };
    const WindowRef stats = windowRef<Stats>("Stats");
    const WindowRef damage = windowRef<Damage>("Damage");
    const WindowRef spell = windowRef<Spell>("Spell");
    const WindowRef socket = windowRef<Socket>("Socket");
    QList<Case> cases;
    // The Stats dialog's ten buttons all lead to topic 10, Damage's five to 11 and Spell's five to
    // 12. In Socket, EasyButton13 leads to 20 and the other three to 21.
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
        Window& dialog = openFrom(editor(), c.opener, c.dialog);
        // Clearing before each click makes the count belong to this button alone, not to earlier
        // cases.
        sounds.images.clear();
        click(dialog, c.button);
        EXPECT_EQ(sounds.images.size(), c.clicks ? 1 : 0) << c.button.toString().toStdString();
        Infos* infos = registry.ifOpen<Infos>();
        ASSERT_NE(infos, nullptr);
        // All 26 boxes are checked, so a topic left visible from the previous case also fails.
        for (int n = 1; n <= 26; ++n)
            EXPECT_EQ(infos->textBox(u"Text"_s + QString::number(n)).isVisible(), n == c.topic)
                << c.button.toString().toStdString() << " topic " << n;
        // The dialog stays open beside the help.
        EXPECT_TRUE(dialog.isVisible());
    }
}

} // namespace
