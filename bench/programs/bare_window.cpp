// The yardstick of the start-up benchmark: a bare Qt Widgets program that
// shows an empty window of the main window's size, says "painted" on its
// output once the window has been painted, and ends.
#include "ui/shell/first_paint_exit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.installEventFilter(new TExitOnFirstPaint(&window));
    window.resize(1055, 728);
    window.show();
    return QApplication::exec();
}
