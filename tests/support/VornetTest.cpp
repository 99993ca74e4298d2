/*
 * Gives each test a fresh temporary drive C via VORNET_DRIVE_C, records message boxes, and closes
 * all windows with queued work settled before and after.
 */
#include "support/VornetTest.h"

#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

void VornetTest::SetUp()
{
    m_drive = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_drive->isValid());
    qputenv("VORNET_DRIVE_C", QFile::encodeName(m_drive->path()));
    MessageBox::setRecorder(&recorder);
    WindowRegistry::instance().closeAll();
    settle();
}

void VornetTest::TearDown()
{
    WindowRegistry::instance().closeAll();
    settle();
    MessageBox::setRecorder(nullptr);
    qunsetenv("VORNET_DRIVE_C");
}

void VornetTest::settle()
{
    // Repeated so that work queued while one round runs gets a round of its own.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
