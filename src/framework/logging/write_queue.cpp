/*
 * Enqueue sets the event after each append and Dequeue resets it on taking the last buffer; no
 * lock guards the pair.
 */
#include "framework/logging/write_queue.h"

void TWriteQueue::Enqueue(const QByteArray& buffer)
{
    FBuffers.push_back(buffer);
    FDataEv.Set();
}

std::optional<QByteArray> TWriteQueue::Dequeue()
{
    if (FBuffers.empty())
        return std::nullopt;
    QByteArray buffer = std::move(FBuffers.front());
    FBuffers.pop_front();
    if (FBuffers.empty())
        FDataEv.Reset();
    return buffer;
}
