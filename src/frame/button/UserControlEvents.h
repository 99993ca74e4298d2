#pragma once
// What the widget of a button reports to its control, already in the control's terms: pointer
// buttons 1 left, 2 right, 4 middle; shift states 1 Shift, 2 Ctrl, 4 Alt; virtual key codes.

#include <QtGlobal>

class UserControlEvents {
public:
    virtual ~UserControlEvents() = default;

    virtual void UserControl_Resize() = 0;
    virtual void UserControl_MouseDown(qint16 Button, qint16 Shift, float x, float y) = 0;
    virtual void UserControl_MouseMove(qint16 Button, qint16 Shift, float x, float y) = 0;
    virtual void UserControl_MouseUp(qint16 Button, qint16 Shift, float x, float y) = 0;
    virtual void UserControl_Click() = 0;
    virtual void UserControl_DblClick() = 0;
    virtual void UserControl_KeyDown(qint16 KeyCode, qint16 Shift) = 0;
    virtual void UserControl_KeyPress(qint16 KeyAscii) = 0;
    virtual void UserControl_KeyUp(qint16 KeyCode, qint16 Shift) = 0;
    virtual void UserControl_AccessKeyPress() = 0;
};
