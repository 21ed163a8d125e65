#pragma once

#include <QDateTime>

// The local wall-clock time now, with the offset from UTC it has. Asking the
// system for local time reloads the time zone every call (a file check),
// which dominated code generators that stamp thousands of items; the offset
// is asked once per minute of UTC time instead, the granularity at which
// zones change it.
QDateTime LocalClockNow();
