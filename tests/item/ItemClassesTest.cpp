// The item classes and subclasses, and the item window's inputs, lists and tooltips, compared
// whole with the words the program must show.

#include "item/ItemClasses.h"
#include "item/ItemDialogs.h"
#include "item/ItemTest.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One class as the item window shows it: entry is its text in the Class list, choice the codes
// ItemSub must list, and legend the lines Text1 must show, joined with CRLF.
struct ClassRow {
    QString entry;
    QStringList choice;
    QStringList legend;
};

// The Class list in its order, thirteen classes. The class codes skip 8, 10 and 14. Armor's codes
// skip 5, and Projectile's and Quiver's start at 2. Entries pad the code so the name starts at the
// fourth column ("9  Recipe", "11 Quiver"). Legend lines pad it to the fifth ("0   Bag", "10
// Staff").
const QList<ClassRow> classTable = {
    {u"0  Consumable"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s},
     {u"0   Consumable"_s, u"1   Potion"_s, u"2   Elixir"_s, u"3   Flask"_s, u"4   Scroll"_s,
      u"5   Food & Drink"_s, u"6   Item Enhancement"_s, u"7   Bandage"_s, u"8   Other"_s}},
    {u"1  Container"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s},
     {u"0   Bag"_s, u"1   Soul Bag"_s, u"2   Herb Bag"_s, u"3   Enchanting Bag"_s, u"4   Engineering Bag"_s,
      u"5   Gem Bag"_s, u"6   Mining Bag"_s, u"7   Leatherworking Bag"_s}},
    {u"2  Weapon"_s,
     {u"0"_s,  u"1"_s,  u"2"_s,  u"3"_s,  u"4"_s,  u"5"_s,  u"6"_s,  u"7"_s,  u"8"_s,  u"9"_s, u"10"_s,
      u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s, u"18"_s, u"19"_s, u"20"_s},
     {u"0   Axe"_s,         u"1   Axe"_s,     u"2   Bow"_s,    u"3   Gun"_s,         u"4   Mace"_s,
      u"5   Mace"_s,        u"6   Polearm"_s, u"7   Sword"_s,  u"8   Sword"_s,       u"9   Obsolete"_s,
      u"10  Staff"_s,       u"11  Exotic"_s,  u"12  Exotic"_s, u"13  Fist Weapon"_s, u"14  Miscellaneous"_s,
      u"15  Dagger"_s,      u"16  Thrown"_s,  u"17  Spear"_s,  u"18  Crossbow"_s,    u"19  Wand"_s,
      u"20  Fishing Pole"_s}},
    {u"3  Gem"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s},
     {u"0   Red"_s, u"1   Blue"_s, u"2   Yellow"_s, u"3   Purple"_s, u"4   Green"_s, u"5   Orange"_s,
      u"6   Meta"_s, u"7   Simple"_s, u"8   Prismatic"_s}},
    {u"4  Armor"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s},
     {u"0   Miscellaneous"_s, u"1   Cloth"_s, u"2   Leather"_s, u"3   Mail"_s, u"4   Plate"_s,
      u"6   Shield"_s, u"7   Libram"_s, u"8   Idol"_s, u"9   Totem"_s}},
    {u"5  Reagent"_s, {u"0"_s}, {u"0   Reagent"_s}},
    {u"6  Projectile"_s, {u"2"_s, u"3"_s}, {u"2   Arrow"_s, u"3   Bullet"_s}},
    {u"7  Trade Goods"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s,
      u"12"_s},
     {u"0   Trade Goods"_s, u"1   Parts"_s, u"2   Explosives"_s, u"3   Devices"_s, u"4   Jewelcrafting"_s,
      u"5   Cloth"_s, u"6   Leather"_s, u"7   Metal & Stone"_s, u"8   Meat"_s, u"9   Herb"_s,
      u"10  Elemental"_s, u"11  Other"_s, u"12  Enchanting"_s}},
    {u"9  Recipe"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s},
     {u"0   Book"_s, u"1   Leatherworking"_s, u"2   Tailoring"_s, u"3   Engineering"_s,
      u"4   Blacksmithing"_s, u"5   Cooking"_s, u"6   Alchemy"_s, u"7   First Aid"_s, u"8   Enchanting"_s,
      u"9   Fishing"_s, u"10  Jewelcrafting"_s}},
    {u"11 Quiver"_s, {u"2"_s, u"3"_s}, {u"2   Quiver"_s, u"3   Ammo Pouch"_s}},
    {u"12 Quest"_s, {u"0"_s}, {u"0   Quest"_s}},
    {u"13 Key"_s, {u"0"_s, u"1"_s}, {u"0   Key"_s, u"1   Lockpick"_s}},
    {u"15 Miscellaneous"_s,
     {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s},
     {u"0   Junk"_s, u"1   Reagent"_s, u"2   Pet"_s, u"3   Holiday"_s, u"4   Other"_s}},
};

// The Class list must equal the table's entries in order. Picking each entry must refill ItemSub
// with that class's codes, select the first one, and show the legend in a visible Text1.
TEST_F(ItemTest, EveryClassPickShowsItsSubclassesAndLegend)
{
    ITEMS& items = editor();
    QStringList entries;
    for (const ClassRow& row : classTable)
        entries.append(row.entry);
    EXPECT_EQ(items.comboBox(u"Class").list(), entries);
    for (const ClassRow& row : classTable) {
        pick(items, u"Class", row.entry);
        EXPECT_EQ(items.comboBox(u"ItemSub").list(), row.choice) << row.entry.toStdString();
        // The first code is not always "0": picking "6  Projectile" must leave ItemSub at "2".
        EXPECT_EQ(items.comboBox(u"ItemSub").text(), row.choice.front()) << row.entry.toStdString();
        EXPECT_EQ(items.textBox(u"Text1").text(), row.legend.join(u"\r\n"_s)) << row.entry.toStdString();
        EXPECT_TRUE(items.textBox(u"Text1").isVisible());
    }
}

// findItemClass matches the whole entry exactly. A single space, a bare code, another letter case,
// a leading space or an empty string all give nullptr.
TEST(ItemClassesTest, OnlyAnExactEntryFindsAClass)
{
    ASSERT_NE(item::findItemClass(u"9  Recipe"_s), nullptr);
    EXPECT_EQ(item::findItemClass(u"9  Recipe"_s)->entry, u"9  Recipe"_s);
    for (const QString& text : {u"9 Recipe"_s, u"9"_s, u"9  recipe"_s, u""_s, u" 9  Recipe"_s})
        EXPECT_EQ(item::findItemClass(text), nullptr) << text.toStdString();
}

// Both ends are inclusive: codes(0, 6) gives the seven strings "0" to "6". When from is above to,
// the list is empty.
QStringList codes(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QString::number(i));
    return list;
}

// Splits on each single space, so the callers' code strings must keep exactly one space between
// codes, or an empty entry would appear.
QStringList split(const char16_t* text)
{
    return QString::fromUtf16(text).split(u' ');
}

TEST_F(ItemTest, TheItemWindowsListsAreTheirCodes)
{
    // Each combo with the exact codes it must list, in order. Only Unique and Ammotype show a word
    // beside the code.
    const QList<QPair<QStringView, QStringList>> lists = {
        {u"Unique", {u"0 False"_s, u"1 True"_s}},
        {u"Ammotype", {u"0 None"_s, u"2 Arrows"_s, u"3 Bullets"_s}},
        {u"Invent", codes(0, 28)},
        {u"Quality", codes(0, 6)},
        {u"ItemFlag", split(u"0 1 2 4 8 32 64 256 1024 2048 8192 32768 524288 4194304 8388608")},
        {u"Material", split(u"-1 0 1 2 3 4 5 6 7 8")},
        {u"Sheath", codes(0, 6)},
        {u"Bound", codes(0, 4)},
        {u"ItemLock", split(u"0 1 2 5 23 24 60 61 62 319 599 600 1665 1666")},
        {u"CharacClass", split(u"-1 1 2 4 8 16 64 128 256 1024")},
        {u"CharacRace", split(u"-1 1 2 4 8 16 32 64 128 512 1024")},
        {u"ReqSkill", split(u"0 129 164 165 171 182 185 197 202 333 356 755 762")},
        {u"Faction",
         split(u"0 21 47 54 59 68 69 70 72 76 81 87 92 93 270 349 369 470 471 509 510 529 530 576 577 "
               u"589 609 729 730 749 809 889 890 909 910 911 922 930 932 933 934 935 941 942 946 947 "
               u"967 970 978 989 990 1011 1012 1015 1031 1038 1077")},
        {u"FactionRank", codes(0, 7)},
        {u"Bag", split(u"0 1 2 4 8 32 64 128 256 512 1024")},
        {u"PageMat", codes(0, 8)},
        {u"Language", split(u"0 1 2 3 6 7 8 9 10 11 12 13 14 33 35")},
    };
    ITEMS& items = editor();
    // Every listed combo must be editable, so a value not in its list can be typed. ItemSub alone
    // must not be, so only its class's codes can be picked.
    for (const auto& [combo, list] : lists) {
        EXPECT_EQ(items.comboBox(combo).list(), list) << combo.toString().toStdString();
        EXPECT_TRUE(items.comboBox(combo).isEditable()) << combo.toString().toStdString();
    }
    EXPECT_FALSE(items.comboBox(u"ItemSub").isEditable());
}

// Starting at ItemName, the walk follows the focus chain and records each widget that belongs to
// one of the listed inputs. The order recorded must equal the list's order. Each input must also
// start with its initial text.
TEST_F(ItemTest, TheItemWindowsInputsTakeTheFocusInOrderWithTheirInitialTexts)
{
    const QList<QPair<QStringView, QString>> inputs = {
        {u"ItemName", QString()}, {u"ItemID", u"0"_s},       {u"DispID", u"0"_s},
        {u"Class", QString()},    {u"ItemSub", QString()},   {u"ItemLVL", u"0"_s},
        {u"Invent", u"0"_s},      {u"Unique", u"0 False"_s}, {u"Quality", u"0"_s},
        {u"ItemFlag", u"0"_s},    {u"Durabilite", u"0"_s},   {u"Material", u"0"_s},
        {u"MaxCount", u"0"_s},    {u"Descrip", QString()},   {u"ItemDelay", u"0"_s},
        {u"Sheath", u"0"_s},      {u"Armor", u"0"_s},        {u"Block", u"0"_s},
        {u"Ammotype", u"0"_s},    {u"ItemRange", u"0"_s},    {u"Bound", u"0"_s},
        {u"ItemLock", u"0"_s},    {u"CharacClass", u"-1"_s}, {u"CharacRace", u"-1"_s},
        {u"ReqLVL", u"0"_s},      {u"ReqSkill", u"0"_s},     {u"SkillRank", u"0"_s},
        {u"ReqDesen", u"0"_s},    {u"Faction", u"0"_s},      {u"FactionRank", u"0"_s},
        {u"Bag", u"0"_s},         {u"BagSlot", u"0"_s},      {u"PageMat", u"0"_s},
        {u"PagesId", u"0"_s},     {u"Language", u"0"_s},     {u"Quest", u"0"_s},
        {u"BuyPrice", u"0"_s},    {u"SellPrice", u"0"_s}};
    ITEMS& items = editor();
    QStringList visited;
    QWidget* start = items.control<TextField>(u"ItemName").widget();
    QWidget* at = start;
    do {
        for (const auto& [name, initial] : inputs) {
            // A widget on the chain that matches none of the inputs, such as a button or label,
            // adds nothing, so only the relative order of the inputs counts.
            if (items.control<TextField>(name).widget() == at)
                visited.append(name.toString());
        }
        at = at->nextInFocusChain();
    } while (at != start && visited.size() < inputs.size());
    QStringList expected;
    for (const auto& [name, initial] : inputs) {
        expected.append(name.toString());
        EXPECT_EQ(items.control<TextField>(name).text(), initial) << name.toString().toStdString();
    }
    EXPECT_EQ(visited, expected);
}

// Every control in the item window's description is checked. EasyButton19 must read "HELP", each
// listed control its exact sentence (trailing spaces included, as in MaxCount and PageMat), and
// every other control an empty tooltip.
TEST_F(ItemTest, ToolTipsAreExactlyTheirSentences)
{
    const QList<QPair<QStringView, QString>> tips = {
        {u"ItemLVL", u"Base item level."_s},
        {u"Durabilite", u"The maximum durability of this item."_s},
        {u"Material",
         u"The material that the item is made of. The value here affects the sound that the item makes when moved."_s},
        {u"MaxCount", u"Maximum number of copies of this item a player can have. Use 0 for infinite. "_s},
        {u"Descrip", u"The description that appears in orange letters at the bottom of the item tooltip."_s},
        {u"ItemDelay", u"The time in milliseconds between successive hits. (1 Sec=1000)"_s},
        {u"Sheath", u"Controls how the item is put away on the character (pressing the 'Z' hotkey)."_s},
        {u"Block", u"If the item is a shield, the block chance of the shield."_s},
        {u"ItemLock",
         u"The lock entry ID that this item (which serves as a key) is tied to. This field is used in "
         u"key-door mechanics."_s},
        {u"ReqLVL", u"Player Required level."_s},
        {u"SkillRank", u"The required skill rank the player needs to have to use this item."_s},
        {u"ReqDesen",
         u"The required proficiency in disenchanting that the player needs to have to be able to "
         u"disenchant this item."_s},
        {u"Bag",
         u"If the item is a bag, this field is a bitmask controlling what types of items can be put in this "
         u"bag. You can combine different types by adding up the bit numbers."_s},
        {u"PageMat", u"The background texture that appears in the page text window. "_s},
        {u"PagesId", u"The ID referring to the text that the item will show (Ex.: a letter)."_s},
        {u"Language", u"The Page language that the item text is written in."_s},
    };
    ITEMS& items = editor();
    int withTip = 0;
    for (const ControlDescription& c : items.description().controls) {
        if (c.kind == ControlKind::EasyButton && c.name == u"EasyButton19") {
            EXPECT_EQ(items.find(c.name)->toolTip(), u"HELP"_s);
            continue;
        }
        const auto tip =
            std::find_if(tips.begin(), tips.end(), [&](const auto& t) { return t.first == c.name; });
        EXPECT_EQ(items.find(c.name)->toolTip(), tip == tips.end() ? QString() : tip->second)
            << c.name.toStdString();
        // Adds 1 for each control found in the list. A listed name that matches no control leaves
        // the count below tips.size().
        withTip += tip != tips.end();
    }
    EXPECT_EQ(withTip, tips.size());
}

// Fetches the dialogs straight from the registry, without pressing any opener. Stat types are 0,
// 1, 3 to 7 and 12 to 37. Socket colours and bonuses are fixed code lists.
TEST_F(ItemTest, DialogListsAndToolTipsAreTheirOwn)
{
    QStringList statTypes = split(u"0 1 3 4 5 6 7");
    statTypes += codes(12, 37);
    const QStringList sockets = split(u"0 1 2 4 8");
    const QStringList bonuses = split(
        u"69 75 76 90 104 106 424 426 1583 1584 1585 2860 2861 2862 2863 2864 2865 2866 2867 2869 2870 2871 "
        u"2872 2873 2874 2875 2876 2878 2880 2881 2883 2884 2886 2887 2888 2890 2900 2907 2908 2909 2910 "
        u"2925 2926 2932 2972 2974 2976 3016 3017 3879");
    Window& stats = registry.window<Stats>();
    Window& damage = registry.window<Damage>();
    Window& spell = registry.window<Spell>();
    Window& socket = registry.window<Socket>();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(stats.comboBox(u"Type"_s + QString::number(n).rightJustified(2, u'0')).list(), statTypes);
    for (int n = 1; n <= 5; ++n) {
        // The damage, spell and socket controls follow the same two-digit naming, five of each
        // numbered kind here.
        const QString two = QString::number(n).rightJustified(2, u'0');
        EXPECT_EQ(damage.comboBox(u"Type"_s + two).list(), codes(0, 6));
        EXPECT_EQ(spell.comboBox(u"Trigger"_s + two).list(), codes(0, 6));
        EXPECT_EQ(
            spell.find(u"Charge"_s + two)->toolTip(),
            u"If 0, infinite charges are possible. If negative, then after the number of charges is "
            u"depleted, "
            u"the item is deleted as well. If positive, then the item is not deleted after all the charges "
            u"are spent."_s);
        EXPECT_EQ(
            spell.find(u"Coold"_s + two)->toolTip(),
            u"The cooldown in milliseconds for the specific spell controlling how often the spell can be "
            u"used. Use -1 to use the default spell cooldown."_s);
        EXPECT_EQ(spell.find(u"Cat"_s + two)->toolTip(), u"The category that the spell is in."_s);
        EXPECT_EQ(
            spell.find(u"CatCoold"_s + two)->toolTip(),
            u"The cooldown time in milliseconds that is applied to all other spells in the category that the "
            u"triggered spell is also in. Use -1 to use the default spell cooldown."_s);
    }
    for (QStringView s : {u"Sock01", u"Sock02", u"Sock03"})
        EXPECT_EQ(socket.comboBox(s).list(), sockets);
    EXPECT_EQ(socket.comboBox(u"SockBonus").list(), bonuses);
    // In the loot dialog, only ItemEntry's tooltip is checked.
    EXPECT_EQ(registry.window<ItemLoot>().find(u"ItemEntry")->toolTip(), u"ID Must Be Unique."_s);
}

TEST_F(ItemTest, DialogCaptionsAndTitles)
{
    struct Case {
        Window& (*of)(WindowRegistry&);
        QString caption;
        QStringView titleLabel;
        QString title;
    };
    // The lambdas capture nothing, so each converts to the plain function pointer that `of` holds.
    // Socket's caption and title label differ ("ITEM SOCKET" against "SOCKET").
    const Case cases[] = {
        {[](WindowRegistry& r) -> Window& { return r.window<Stats>(); }, u"ITEM STATS"_s, u"Label1",
         u"ITEM STATS"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<Damage>(); }, u"ITEM DAMAGE"_s, u"Label1",
         u"ITEM DAMAGE"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<Spell>(); }, u"ITEM SPELL"_s, u"Label1",
         u"ITEM SPELL"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<Resist>(); }, u"ITEM RESISTANCE"_s, u"Label1",
         u"ITEM RESISTANCE"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<Socket>(); }, u"ITEM SOCKET"_s, u"Label1",
         u"SOCKET"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<PageID>(); }, u"PAGE ID"_s, u"Label3",
         u"PAGE ID"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<ItemLoot>(); }, u"ITEM LOOT"_s, u"Label8",
         u"ITEM LOOT"_s},
        {[](WindowRegistry& r) -> Window& { return r.window<ITEMS>(); }, u"Create Items"_s, u"", u"ITEMS"_s},
    };
    for (const Case& c : cases) {
        Window& w = c.of(registry);
        EXPECT_EQ(w.windowTitle(), c.caption);
        // An empty titleLabel skips the label check. Only the ITEMS case uses it, so its "ITEMS"
        // title is never compared.
        if (!c.titleLabel.isEmpty()) {
            EXPECT_EQ(w.label(c.titleLabel).caption(), c.title) << c.caption.toStdString();
        }
        // Every dialog's description must have shaped set, the item window included.
        EXPECT_TRUE(w.description().shaped) << c.caption.toStdString();
    }
}

} // namespace
