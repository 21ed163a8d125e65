/*
 * Wraps a Linux eventfd counter: Set adds one, which makes the descriptor readable for poll, and
 * Reset brings the counter back to zero.
 */
#include "framework/logging/pipe_event.h"

#include "framework/base/orv_exception.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace detail
{
TPipeEvent::TPipeEvent() : FFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (FFd < 0)
        throw EOrvException(QStringLiteral("Impossible de créer un événement du canal de journal."));
}

TPipeEvent::~TPipeEvent() { close(FFd); }

void TPipeEvent::Set()
{
    const std::uint64_t one = 1;
    // Only a counter at its maximum refuses, and it is then signalled anyway.
    [[maybe_unused]] const auto written = write(FFd, &one, sizeof one);
}

void TPipeEvent::Reset()
{
    std::uint64_t value = 0;
    // One read takes the whole count, so three calls of Set need one Reset. At zero the
    // non-blocking read fails at once and changes nothing.
    [[maybe_unused]] const auto read = ::read(FFd, &value, sizeof value);
}

bool TPipeEvent::IsSet() const
{
    pollfd entry{FFd, POLLIN, 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}
}  // namespace detail
