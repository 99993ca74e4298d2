#include "frame/Infos.h"

#include "frame/button/EasyButton.h"
#include "frame/Clicks.h"
#include "frame/InfoTopics.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

Infos::Infos() : Window(u"Infos"_s)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
}

void showFieldHelp(InfoTopic topic)
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.close<Infos>();
    Infos& infos = registry.window<Infos>();
    TextBox& box = infos.textBox(u"Text"_s + QString::number(topicNumber(topic)));
    box.setVisible(true);
    const InfoTopicLayout& layout = infoTopicLayout(topicNumber(topic));
    infos.setOuterSize(layout.windowWidth, layout.windowHeight);
    EasyButton& go = infos.control<EasyButton>(u"EasyButton1");
    go.move(layout.goLeft, go.top());
    go.move(layout.goLeft, layout.goTop);
    box.move(kInfoTopicLeft, kInfoTopicTop);
    WindowRegistry::present(infos);
}

void connectFieldHelp(Window& window, const QList<FieldHelpButton>& buttons)
{
    for (const FieldHelpButton& help : buttons)
        onClick(window, help.button, [topic = help.topic] { showFieldHelp(topic); });
}
