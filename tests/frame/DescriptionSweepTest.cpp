// Walks every window description the program ships: each one reads, builds into a window, and
// gives every button a picture strip.

#include "EasyButton.h"
#include "QtPrinters.h"
#include "Window.h"
#include "WindowDescription.h"
#include "WindowTest.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

QStringList shippedWindows()
{
    QStringList names;
    QDirIterator it(u":/windows"_qs, {u"*.json"_qs}, QDir::Files);
    while (it.hasNext())
        names.append(QFileInfo(it.next()).completeBaseName());
    names.sort();
    return names;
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
        EXPECT_TRUE(button.Picture()) << c.name.toStdString();
        EXPECT_EQ(button.Align(), 0) << c.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DescriptionSweepTest, ::testing::ValuesIn(shippedWindows()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
