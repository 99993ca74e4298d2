// The real message box, without the recorder: while it is up, what the user sees of it, then OK.

#include "platform/MessageBox.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the box showed while it was up, and whether pressing its OK closed it.
struct SeenBox {
    bool found = false;
    bool modal = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QString okText;
    bool okPressed = false;
};

struct BoxCase {
    const char* name;
    void (*show)();
    QString text;
    QMessageBox::Icon icon;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxTest : public VornetTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override
    {
        VornetTest::SetUp();
        MessageBox::setRecorder(nullptr);
    }

    // Lets the message come up for real and answers it with a click on its OK button.
    static SeenBox showAndAnswer(void (*show)())
    {
        SeenBox seen;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen.found = true;
            seen.modal = box->isModal();
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.append(box->standardButton(button));
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (!ok)
                return;
            seen.okText = ok->text().remove(u'&');
            QTest::mouseClick(ok, Qt::LeftButton);
            seen.okPressed = box->clickedButton() == ok;
        });
        // A box that the click left open is closed, so that a failure cannot hang the run.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &guard, [] {
            if (QPointer<QWidget> modal = QApplication::activeModalWidget())
                modal->close();
        });
        poll.start();
        guard.start(10000);
        show();
        poll.stop();
        guard.stop();
        return seen;
    }
};

TEST_P(MessageBoxTest, ShowsModalWithOkOnlyUnderTheProgramsCaption)
{
    const BoxCase& c = GetParam();
    const SeenBox seen = showAndAnswer(c.show);
    ASSERT_TRUE(seen.found) << "no message box came up";
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.caption, u"VORNET"_s);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_EQ(seen.okText, u"OK"_s);
    EXPECT_TRUE(seen.okPressed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageBoxTest,
    ::testing::Values(BoxCase{"ordinary",
                              [] { MessageBox::show(u"You need to fill the field OBJECT ID."_s); },
                              u"You need to fill the field OBJECT ID."_s, QMessageBox::NoIcon},
                      BoxCase{"fileNotFound",
                              [] { MessageBox::show(u"File not found"_s, MessageBox::Icon::Critical); },
                              u"File not found"_s, QMessageBox::Critical}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

} // namespace
