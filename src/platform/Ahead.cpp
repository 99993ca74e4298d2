#include "platform/Ahead.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

namespace ahead {
namespace {

void stop();

QThreadPool& workers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // Two threads at most, and never all the cores: the windows being built keep one.
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
        qAddPostRoutine(stop);
        return p;
    }();
    return *pool;
}

void stop()
{
    workers().clear();
    workers().waitForDone();
}

} // namespace

void run(std::function<void()> job)
{
    workers().start(std::move(job));
}

} // namespace ahead
