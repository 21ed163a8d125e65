/*
 * Passes addresses to the desktop services and maps cursor codes to the application's override
 * cursor.
 */
#include "framework/app/widgets/qt_desktop.h"

#include <QDesktopServices>
#include <QCursor>
#include <QGuiApplication>

bool TQtDesktop::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void TQtDesktop::SetScreenCursor(TCursor cursor)
{
    // Qt stacks override cursors, so all are popped first; otherwise each call would nest another
    // and crDefault could not restore the normal cursor.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    FCursor = cursor;
    switch (cursor) {
    case crHourGlass: QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); break;
    case crArrow: QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); break;
    default: break;  // the default cursor, and codes without a Qt shape
    }
}
