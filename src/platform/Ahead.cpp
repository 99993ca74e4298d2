#include "platform/Ahead.h"

#include <QCoreApplication>
#include <QThreadPool>


namespace ahead {
namespace {

void stop();

QThreadPool& workers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // One thread: jobs run in the order they will be needed, and the windows being built
        // keep the other cores.
        p->setMaxThreadCount(1);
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
