#pragma once
// What a window shows before anyone types: its caption, the inputs in the order they take the
// focus with their initial texts, every label, the captions of its frames, check boxes and
// buttons, and every tooltip, each compared whole with the words the window must show.

#include "frame/button/EasyButton.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <ostream>

struct WindowFace {
    const char* name;
    Window& (*of)(WindowRegistry&);
    QString caption;
    // The inputs in focus order, each with its initial text (a check box: its value); no text
    // for the reference texts, which are resource data.
    QList<QPair<QString, std::optional<QString>>> inputs;
    // Every label's caption, in any order.
    QStringList labels;
    // Labels whose control the windows reach by name.
    QMap<QString, QString> namedLabels;
    // Every frame, check box and button, with its caption.
    QMap<QString, QString> captions;
    // Every control that has a tooltip; all others have none.
    QMap<QString, QString> toolTips;
};

inline void PrintTo(const WindowFace& face, std::ostream* os)
{
    *os << face.name;
}

namespace windowface {

inline bool isInput(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::CheckBox;
}

// The visible inputs in the order the focus chain passes them, starting from the window, as Tab
// moves the focus from the first.
inline QStringList focusOrder(const Window& window)
{
    QStringList order;
    const QWidget* at = window.nextInFocusChain();
    for (int guard = 0; at != &window && guard < 100000; ++guard) {
        for (const ControlDescription& c : window.description().controls) {
            const Control* control = window.find(c.name);
            if (isInput(c.kind) && control->widget() == at && control->isVisible())
                order.append(c.name);
        }
        at = at->nextInFocusChain();
    }
    return order;
}

inline QString initialText(const Window& window, const QString& name)
{
    if (auto* box = qobject_cast<CheckBox*>(window.find(name)))
        return QString::number(box->value());
    return window.control<TextField>(name).text();
}

// "name: text" lines, so that a difference prints readably.
inline QStringList lines(const QMap<QString, QString>& map)
{
    QStringList list;
    for (const auto& [name, text] : map.asKeyValueRange())
        list.append(name + QStringLiteral(": ") + text);
    return list;
}

inline void expectFace(Window& window, const WindowFace& face)
{
    EXPECT_EQ(window.windowTitle(), face.caption);

    QStringList order;
    for (const auto& [input, initial] : face.inputs) {
        order.append(input);
        if (initial) {
            EXPECT_EQ(initialText(window, input), *initial) << input.toStdString();
        }
    }
    EXPECT_EQ(focusOrder(window), order);

    QStringList labels;
    QMap<QString, QString> captions;
    QMap<QString, QString> toolTips;
    for (const ControlDescription& c : window.description().controls) {
        switch (c.kind) {
        case ControlKind::Label:
            labels.append(window.label(c.name).caption());
            break;
        case ControlKind::Frame:
            captions.insert(c.name, window.control<Frame>(c.name).caption());
            break;
        case ControlKind::CheckBox:
            captions.insert(c.name, window.checkBox(c.name).caption());
            break;
        case ControlKind::EasyButton:
            captions.insert(c.name, window.control<EasyButton>(c.name).Caption());
            break;
        default:
            break;
        }
        const QString tip = window.find(c.name)->toolTip();
        if (!tip.isEmpty())
            toolTips.insert(c.name, tip);
    }
    labels.sort();
    QStringList expectedLabels = face.labels;
    expectedLabels.sort();
    EXPECT_EQ(labels, expectedLabels);
    for (const auto& [name, caption] : face.namedLabels.asKeyValueRange())
        EXPECT_EQ(window.label(name).caption(), caption) << name.toStdString();
    EXPECT_EQ(lines(captions), lines(face.captions));
    EXPECT_EQ(lines(toolTips), lines(face.toolTips));
}

} // namespace windowface
