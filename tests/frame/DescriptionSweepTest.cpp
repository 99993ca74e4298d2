// Walks every window description the program ships: each one reads, builds into a window, and
// gives every button a picture strip.

#include "frame/button/EasyButton.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/WindowDescription.h"
#include "platform/Window.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <QDirIterator>

#include <algorithm>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList shippedWindows()
{
    QStringList names;
    QDirIterator it(u":/windows"_s, {u"*.json"_s}, QDir::Files);
    while (it.hasNext())
        names.append(QFileInfo(it.next()).completeBaseName());
    names.sort();
    return names;
}

// How each kind of button is stored, by its picture strip; a row that names a window holds for
// that window's buttons of the strip only, and comes before the row for every window.
struct ButtonKind {
    QStringView strip;
    quint32 foreColor;
    double fontSize;
    QStringView family = u"Times New Roman";
    qint32 align = 0;
    QStringView window = {};
};

constexpr ButtonKind buttonKinds[] = {
    // The field-help buttons of Damage: the dialog's font, black, and the default alignment.
    {u"arrow.png", 0, 8.25, u"MS Sans Serif", 5, u"Damage"},
    // The page dialog's "ADD" is lettered larger than the presets.
    {u"plate_preset.png", 0xFFFFFF, 14.25, u"Times New Roman", 0, u"PageID"},
    {u"arrow.png", 0x80000012, 9.75},
    {u"cross.png", 0x80000012, 9.75},
    {u"go.png", 0xFFFFFF, 14.25},
    {u"plate_wide.png", 0xFFFFFF, 9.75},
    {u"plate_preset.png", 0xFFFFFF, 9.75},
    {u"plate_long2.png", 0xFFFFFF, 9.75},
    {u"plate_menu.png", 0xFFFFFF, 9.75},
    {u"help.png", 0xFFFF00, 21.75},
    {u"close_ornament.png", 0xFFFFFF, 9.75},
};

// Only these buttons play the click: the "GO" and "ADD" of the dialogs that hand rows over or
// show references, the general-help buttons and the field-help buttons of Damage.
bool clicks(const QString& window, const ControlDescription& button)
{
    static const QStringList goWindows = {u"Equip"_s,      u"Factions"_s, u"Infos"_s,     u"Damage"_s,
                                          u"View"_s,       u"Vendor"_s,   u"CreatureL"_s, u"ItemLoot"_s,
                                          u"ObjectLoot"_s, u"Trainer"_s};
    static const QStringList addWindows = {u"Vendor"_s, u"CreatureL"_s, u"ItemLoot"_s, u"ObjectLoot"_s,
                                           u"Trainer"_s};
    const QString strip = button.properties->read(u"picture").toString();
    const QString caption = button.properties->read(u"caption").toString();
    return strip == u"help.png" || (strip == u"go.png" && goWindows.contains(window)) ||
           (strip == u"plate_wide.png" && caption == u"ADD" && addWindows.contains(window)) ||
           (strip == u"arrow.png" && window == u"Damage");
}

class DescriptionSweepTest : public WindowTest, public ::testing::WithParamInterface<QString> {};

TEST_P(DescriptionSweepTest, BuildsWithAPictureForEveryButton)
{
    const QString name = GetParam();
    WindowDescription description;
    ASSERT_NO_THROW(description = WindowDescription::load(name));
    EXPECT_EQ(description.name, name);
    EXPECT_FALSE(description.caption.isEmpty());
    std::unique_ptr<Window> window;
    ASSERT_NO_THROW(window = std::make_unique<Window>(name));
    for (const ControlDescription& c : description.controls) {
        if (c.kind != ControlKind::EasyButton)
            continue;
        const EasyButton& button = window->control<EasyButton>(c.name);
        const std::string where = (name + u'.' + c.name).toStdString();
        ASSERT_TRUE(c.properties) << where << " stores no properties";
        EXPECT_TRUE(button.Picture()) << where;
        const bool plays = clicks(name, c);
        EXPECT_EQ(button.UseSound(), plays ? 1 : 0) << where;
        EXPECT_EQ(button.BackColor(), plays ? 0xE0E0E0u : 0xC0C0C0u) << where;
        const QString strip = c.properties->read(u"picture").toString();
        const QString caption = c.properties->read(u"caption").toString();
        if (strip == u"plate_long1.png") {
            EXPECT_EQ(button.Align(), 0) << where;
            EXPECT_EQ(button.Font().pointSizeF(), 12.0) << where;
            continue;
        }
        const auto kind =
            std::find_if(std::begin(buttonKinds), std::end(buttonKinds), [&](const ButtonKind& k) {
                return k.strip == strip && (k.window.isEmpty() || k.window == name);
            });
        ASSERT_NE(kind, std::end(buttonKinds)) << where << " has no known strip";
        EXPECT_EQ(button.Align(), kind->align) << where;
        EXPECT_EQ(button.ForeColor(), kind->foreColor) << where;
        EXPECT_EQ(button.Font().pointSizeF(), kind->fontSize) << where;
        EXPECT_EQ(button.Font().family(), kind->family.toString()) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DescriptionSweepTest, ::testing::ValuesIn(shippedWindows()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
