#pragma once
// The button every window uses: a band of its picture strip under its caption, three looks that
// follow the pointer, a click sound and Click; it keeps its properties in a property bag.

#include "frame/button/EasyButtonDrawing.h"
#include "frame/button/PictureStrip.h"
#include "frame/button/UserControlEvents.h"
#include "platform/Control.h"

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QTimer>

#include <optional>

class EasyButtonWidget;
class PropertyBag;

class EasyButton : public Control, private UserControlEvents {
    Q_OBJECT
public:
    EasyButton(Window& window, const ControlDescription& description);
    ~EasyButton() override;

    QString Caption() const { return m_Caption; }
    QString SoundFileName() const { return m_SoundFileName; }
    qint32 UseSound() const { return m_UseSound; }
    bool Enabled() const;
    void setCaption(const QString& newCaption);
    // A missing file shows "File not found" and leaves the button silent.
    void setSoundFileName(const QString& newSound);
    // Loads no sound image; GetBytes or the next load does.
    void setUseSound(qint32 newData);
    void setAccessKey(const QString& newKey);
    void setEnabled(bool newEnabled) override;
    void setAlign(qint32 newAlign);
    // The sound image becomes the built-in click.
    void GetBytes();
    quint32 BackColor() const { return m_BackColor; }
    void setBackColor(quint32 New_BackColor);
    QFont Font() const;
    void setFont(const QFont& New_Font);
    quint32 ForeColor() const { return m_ForeColor; }
    qint32 Align() const { return m_Align; }
    QString AccessKey() const;
    void setForeColor(quint32 New_ForeColor);
    qint32 hwnd() const;
    PictureRef MouseIcon() const { return m_MouseIcon; }
    void setMouseIcon(PictureRef New_MouseIcon);
    qint16 MousePointer() const { return m_MousePointer; }
    void setMousePointer(qint16 New_MousePointer);
    PictureRef Picture() const { return m_Picture; }
    // Sizes the control to one band, cuts it to the mask band and draws the normal band.
    void setPicture(PictureRef New_Picture);

    // Loading and saving, in the orders of the stored properties; saving leaves out defaults.
    // A button without stored properties takes its window's font and keeps its starting values.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;
    // The bag as a window stores it: the size in HIMETRIC, then the button's own properties.
    PropertyBag storedProperties() const;

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float x, float y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float y);
    // The stored properties must be written again.
    void PropertyChanged(const QString& PropertyName);

private:
    using Look = buttondrawing::Look;

    void UserControl_Resize() override;
    void UserControl_MouseDown(qint16 Button, qint16 Shift, float x, float y) override;
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float x, float y) override;
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_KeyDown(qint16 KeyCode, qint16 Shift) override;
    void UserControl_KeyPress(qint16 KeyAscii) override;
    void UserControl_KeyUp(qint16 KeyCode, qint16 Shift) override;
    void UserControl_AccessKeyPress() override;
    void Timer1_Timer();
    void UserControl_Terminate();

    void DrawNormal();
    void DrawHover();
    void DrawPressed();

    void drawLook(Look look);
    void drawCaption();
    void redrawCurrentLook();
    bool soundsOnClick() const;
    void playClickSound();
    void applyMousePointer();
    void sizeToBand();
    int ScaleWidth() const;
    int ScaleHeight() const;

    EasyButtonWidget* m_widget = nullptr;
    QTimer m_Timer1{this};

    QRect m_TextRect;
    QPoint m_CursorPos;
    std::optional<PictureStrip> m_strip;
    bool m_IsOver = false;
    qint16 m_HeldButton = 0;
    qint16 m_DrawState = Look::Normal;
    bool m_IsInside = false;
    qint16 m_StripHeight = 0;
    qint16 m_StripWidth = 0;
    QString m_Caption;
    qint32 m_Align = 0;
    bool m_HasPicture = false;
    QByteArray m_SoundBytes;
    qint32 m_UseSound = 0;
    QString m_SoundFileName;

    // Held by the control's base: starting values of a new button.
    quint32 m_BackColor = 0xC0C0C0;
    quint32 m_ForeColor = 0x80000012;
    PictureRef m_Picture;
    PictureRef m_MouseIcon;
    qint16 m_MousePointer = 0;
};

// Lets windows make controls of kind "EasyButton"; called once at start.
void registerEasyButton();
