#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The editors' picture list: 30 pictures of 32 x 32 pixels, from the
// program's resources. The indexes the editors use are drawn; the others
// are blank.
inline constexpr int RfgPictureCount = 30;
QPixmap RfgPicture(int Index);
// The new-project dialog's pictures: 0 restrictions, 1 not admissible.
QPixmap RfgNewProjectPicture(int Index);
// A picture of the system diagram's icons by its name in the resource
// ("components/3.png", "measures/0.png"); a null image when missing.
QImage RfgDiagramPicture(const QString& Name);
