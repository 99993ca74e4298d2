#pragma once
// A window built from its description: caption, client size, background picture and its named
// controls. Window classes derive from it, add their handlers and find controls by name.

#include "platform/core/WindowDescription.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <stdexcept>

class CheckBox;
class ComboBox;
class Control;
class Label;
class TextBox;

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& descriptionName);
    explicit Window(WindowDescription description);
    ~Window() override;

    const WindowDescription& description() const { return m_description; }
    const QString& className() const { return m_description.name; }

    Control* find(QStringView name) const;
    // The control of that name and kind; a missing control is a fault in the program.
    template <class C> C& control(QStringView name) const
    {
        C* c = qobject_cast<C*>(find(name));
        if (!c)
            missing(name, C::staticMetaObject.className());
        return *c;
    }
    TextBox& textBox(QStringView name) const;
    ComboBox& comboBox(QStringView name) const;
    CheckBox& checkBox(QStringView name) const;
    Label& label(QStringView name) const;

    // Sets the outer size, frame and title bar included, in twips: the client area gets what a
    // standard frame leaves of it.
    void setOuterSize(int width, int height);

    // Takes the description's layout of that name: the outer size, then each control's place.
    // A layout the description does not hold is a fault in the program.
    void applyLayout(QStringView name);

    // Runs once, after the window was created and registered, before it is first shown.
    virtual void load() {}

    using ControlMaker = std::function<Control*(Window&, const ControlDescription&)>;
    // The resource paths of the pictures a control of some kind shows.
    using PictureLister = std::function<QStringList(const ControlDescription&)>;
    // Controls of kinds that live outside the platform layer (the button) register here.
    static void registerControlKind(ControlKind kind, ControlMaker maker, PictureLister pictures = {});

    // Reads the descriptions of these windows and decodes their pictures on a worker thread, in
    // this order, so that opening one later finds both ready. Opening a window is the same
    // whether or not this has finished.
    static void prepareAhead(const QStringList& names);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void missing(QStringView name, const char* kind) const;
    void build();
    void focusFirstInput();

    WindowDescription m_description;
    QPixmap m_background;
    QList<Control*> m_controls;
    QHash<QString, Control*> m_byName;
    bool m_opened = false;
};
