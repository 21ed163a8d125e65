#pragma once

#include "framework/logging/pipe_event.h"

#include <QByteArray>

#include <deque>
#include <optional>

// Buffers waiting to be written to the pipe, oldest first. Used on the main
// thread only; its data event, signalled exactly while a buffer waits, is
// what the I/O thread watches.
class TWriteQueue
{
public:
    void Enqueue(const QByteArray& buffer);
    std::optional<QByteArray> Dequeue();

    int Count() const { return int(FBuffers.size()); }
    const detail::TPipeEvent& DataEvent() const { return FDataEv; }

private:
    std::deque<QByteArray> FBuffers;
    detail::TPipeEvent FDataEv;
};
