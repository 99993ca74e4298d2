#pragma once
// The controls that show a caption or a picture and the check box.

#include "platform/Control.h"

class QCheckBox;
class QGroupBox;
class QLabel;

class CheckBox : public Control {
    Q_OBJECT
public:
    CheckBox(Window& window, const ControlDescription& description);

    // 0 unticked, 1 ticked.
    int value() const;
    void setValue(int value);
    QString caption() const;
    QCheckBox* checkWidget() const { return m_box; }

signals:
    // Raised whenever the value changes, by the user or by code.
    void click();

private:
    QCheckBox* m_box = nullptr;
};

class Label : public Control {
    Q_OBJECT
public:
    Label(Window& window, const ControlDescription& description);

    QString caption() const;
    void setCaption(const QString& caption);
    QLabel* labelWidget() const { return m_label; }

private:
    QLabel* m_label = nullptr;
};

class Frame : public Control {
    Q_OBJECT
public:
    Frame(Window& window, const ControlDescription& description);

    QString caption() const;

private:
    QGroupBox* m_box = nullptr;
};

class Image : public Control {
    Q_OBJECT
public:
    Image(Window& window, const ControlDescription& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QString m_picture;
};
