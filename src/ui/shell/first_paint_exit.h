#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

// Installed on a window: says "painted" on the standard output once the
// window has been painted the first time, then ends the event loop. The
// start-up benchmark reads that line from the program and from its bare
// yardstick alike (header only: the yardstick links nothing of ours).
class TExitOnFirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            // The rest of this paint and its flush to the screen run first.
            QTimer::singleShot(0, this, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool FPainted = false;
};
