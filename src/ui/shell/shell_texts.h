#pragma once

#include "framework/base/date_time.h"

#include <QString>

#include <functional>

// The version text of a file: four numbers "a.b.c.d"; empty when the file
// does not exist or carries no version (only the running program does).
QString GetExeFixedVersion(const QString& FileName);
// The running program's version and the local last-write time of its file
// (0 when it cannot be read).
void GetExeVersionAndDate(TDateTime& Date, QString& Version);

// The version as the caption shows it: a blank and the first two numbers
// when the text holds a ".", else the text as it stands.
QString CaptionVersion(const QString& Version);
// "Réfrigération" + the shown version + " - " + the title with a project
// open; "Sans titre" without one (an empty title means no project).
QString MainWindowCaption(const QString& Version, const QString& ProjectTitle);

// Shortens a file path until `TextWidth` of it fits in `MaxWidth`: the
// folders after the drive part go first (replaced by "...", once), then the
// drive part loses its last component each time, and when nothing of it is
// left the file name alone stays. The separator is the one the path uses
// ("\" or "/"); a path beginning with "\\" keeps its server and share.
QString ShortenPath(const QString& Path, int MaxWidth, const std::function<int(const QString&)>& TextWidth);

// "Recup_yyyymmdd_hhnnss" + the project extension.
QString RecoveryCopyName(TDateTime Now, const QString& ProjectExtension);

// What the status bar shows while measures are generated, alone and with the
// whole percentage done (Done of Total, truncated).
QString GenerationStatusText();  // "Génération des mesures"
QString GenerationProgressText(int Done, int Total);
