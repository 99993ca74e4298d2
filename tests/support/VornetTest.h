#pragma once
// Fixture for tests that use windows or files: drive C in a fresh temporary folder, no window
// open, messages recorded instead of shown.

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

class VornetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The local path of drive C and of a path on it ("VORNET/ITEMS").
    QString driveC() const { return m_drive->path(); }
    QString onDrive(const QString& relative) const { return m_drive->path() + u'/' + relative; }

    // Lets queued work (deferred deletes, zero timers) run.
    static void settle();

    MessageRecorder recorder;

private:
    std::unique_ptr<QTemporaryDir> m_drive;
};
