/*
 * Hands one call at a time from a worker to the main thread and puts the worker to sleep until it
 * has run. Run both wakes a main thread that sits in WaitForFinished and posts to its event loop;
 * whichever path comes first takes the call in ServePending, and the other then finds nothing
 * pending.
 */
#include "framework/logging/main_thread_call.h"

#include <QMetaObject>

namespace detail
{
bool TMainThreadCall::Run(std::function<void()> call)
{
    std::unique_lock lock(FMutex);
    FPending = std::move(call);
    FHasPending = true;
    FServed = false;
    FChanged.notify_all();  // a main thread waiting for our end serves it
    QMetaObject::invokeMethod(FContext, [this] { ServePending(); }, Qt::QueuedConnection);
    FChanged.wait(lock, [this] { return FServed; });
    return !FCallFailed;
}

void TMainThreadCall::Finished()
{
    std::lock_guard lock(FMutex);
    FFinished = true;
    FChanged.notify_all();
}

void TMainThreadCall::Restart()
{
    std::lock_guard lock(FMutex);
    FFinished = false;
}

void TMainThreadCall::WaitForFinished()
{
    std::unique_lock lock(FMutex);
    while (!FFinished)
    {
        if (FHasPending)
        {
            // ServePending locks the same mutex, which is not recursive, so holding it here would
            // block this thread on itself.
            lock.unlock();
            ServePending();
            lock.lock();
            continue;
        }
        FChanged.wait(lock, [this] { return FFinished || FHasPending; });
    }
}

void TMainThreadCall::ServePending()
{
    std::function<void()> call;
    {
        std::lock_guard lock(FMutex);
        if (!FHasPending)
            return;
        call = std::move(FPending);
        FHasPending = false;
    }
    bool failed = false;
    try
    {
        call();
    }
    catch (...)
    {
        failed = true;
    }
    // The result is stored before FServed wakes the worker, which reads it under the same lock.
    std::lock_guard lock(FMutex);
    FCallFailed = failed;
    FServed = true;
    FChanged.notify_all();
}
}  // namespace detail
