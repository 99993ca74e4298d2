#include "Infos.h"

#include "Clicks.h"
#include "InfoTopics.h"
#include "TextBox.h"
#include "WindowRegistry.h"

Infos::Infos() : Window(u"Infos"_qs)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
}

void showFieldHelp(int topic)
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.close<Infos>();
    Infos& infos = registry.window<Infos>();
    TextBox& box = infos.textBox(u"Text"_qs + QString::number(topic));
    box.setVisible(true);
    const InfoTopicLayout& layout = infoTopicLayout(topic);
    infos.setOuterSize(layout.windowWidth, layout.windowHeight);
    EasyButton& go = infos.control<EasyButton>(u"EasyButton1");
    go.move(layout.goLeft, go.top());
    go.move(layout.goLeft, layout.goTop);
    box.move(kInfoTopicLeft, kInfoTopicTop);
    WindowRegistry::present(infos);
}
