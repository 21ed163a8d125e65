#pragma once

#include <QIcon>
#include <QString>

// How a ribbon command looks: its picture and its caption as the button
// shows them (the command keeps its own caption for menus and hints).

// The picture of a command: the desktop's icon of that freedesktop name,
// else the fallback theme's, else a picture drawn here, so that a desktop
// without the name still shows a button of the ribbon's shape.
QIcon RibbonIcon(const QString& ThemeName, const QString& Caption);

// The caption of a ribbon button: trailing dots ("...", "....", " ...") become
// one ellipsis, so no stray period is left when the dots are cut; the
// caption of a large button, unless short, is broken into two lines at the
// space nearest its middle.
QString RibbonCaption(const QString& Caption, bool Large);
