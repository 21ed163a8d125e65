// The schedule library editor over a small library, shown in a real
// window: its screenshot is kept as a test artefact (looked at, not
// compared by pixels).
//   orv_schedule_library_window <screenshot.png>

#include "simulation/model/schedule_edit.h"
#include "ui/controls/widgets/schedule_library_editor.h"

#include "ui/controls/widgets/window_screenshot.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: orv_schedule_library_window <screenshot.png>\n", stderr);
        return 2;
    }
    TStringList lines;
    lines.SetText(QStringLiteral("[==SY-00-OC==]\n$ Bureaux, semaine de 5 jours\n"
                                 "DAY-SCHEDULE (1,7) (0) (8,17) (1) (18,24) (0.1)\n"
                                 "[==SY-01-OC==]\n$ Commerce, ouvert le samedi\n"
                                 "DAY-SCHEDULE (1,9) (0) (10,21) (0.8) (22,24) (0)\n"
                                 "[==SY-02-OC==]\n$ Entrepôt\n"
                                 "[==SY-00-EQ==]\n$ Équipements de bureau\n"));
    TOrvScheduleEdit library;
    library.loadLib(lines);
    TScheduleLibraryEditor window(library);
    window.setWindowTitle(QStringLiteral("Bibliothèque d'horaires"));
    window.resize(760, 360);
    return ShowAndGrabWindow(window, QString::fromLocal8Bit(argv[1]));
}
