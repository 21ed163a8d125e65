// The yardstick of the start-up benchmark: a bare Qt Widgets program that
// shows an empty window of the main window's size and ends as soon as the
// event loop is idle.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1055, 728);
    window.show();
    QTimer::singleShot(0, &window, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
