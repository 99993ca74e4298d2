#include "frame/View.h"

#include "frame/Clicks.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The SQL text area each caller tag names.
struct SqlArea {
    QStringView tag;
    QStringView editor;
    QStringView area;
};

constexpr std::array<SqlArea, 3> sqlAreas = {{
    {u"NPC", u"NPC", u"Text1"},
    {u"ITEMS", u"ITEMS", u"Text6"},
    {u"QUEST", u"Quest", u"Text1"},
}};

} // namespace

View::View() : Window(u"View"_s)
{
    onClick(*this, u"EasyButton1", [this] { go(); });
    onClick(*this, u"EasyButton3", [this] { close(); });
}

void View::go()
{
    const QString tag = textBox(u"Text2").text();
    for (const SqlArea& target : sqlAreas) {
        if (tag == target.tag) {
            Window& editor = WindowRegistry::instance().window(target.editor.toString());
            editor.textBox(target.area).setText(textBox(u"Text1").text());
        }
    }
    close();
}

void openSqlView(const QString& text, const QString& callerTag)
{
    View& view = WindowRegistry::instance().show<View>();
    view.textBox(u"Text1").setText(text);
    view.textBox(u"Text2").setText(callerTag);
}
