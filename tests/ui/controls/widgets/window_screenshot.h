#pragma once

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

// Shows Window, lets the event loop run a second, then writes what the
// screen shows of it to File (PNG) and ends the loop; 0, or 1 when the
// file could not be written.
inline int ShowAndGrabWindow(QWidget& Window, const QString& File)
{
    Window.show();
    int status = 0;
    QTimer::singleShot(1000, &Window, [&] {
        QScreen* screen = Window.screen();
        const QPixmap picture = screen ? screen->grabWindow(Window.winId()) : Window.grab();
        if (!picture.save(File, "PNG"))
            status = 1;
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}

// The name of a further screenshot of the same run: Suffix before ".png".
inline QString ScreenshotNamed(const QString& File, const QString& Suffix)
{
    QString name = File;
    return name.insert(name.endsWith(QStringLiteral(".png")) ? name.size() - 4 : name.size(), Suffix);
}
