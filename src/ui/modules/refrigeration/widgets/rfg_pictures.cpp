#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QFile>

// Outside any namespace: the resource's start function is global.
static void InitRfgPictures()
{
    Q_INIT_RESOURCE(rfg_pictures);
}

namespace
{

// A picture of the resource; none when it holds no such file.
QPixmap Load(const QString& Name)
{
    // A static library's resources need an explicit start.
    static const bool started = (InitRfgPictures(), true);
    (void)started;
    const QString path = QStringLiteral(":/orv/rfg/") + Name;
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

}  // namespace

QPixmap RfgPicture(int Index)
{
    if (Index < 0 || Index >= RfgPictureCount)
        return {};
    QPixmap picture = Load(QStringLiteral("rfg_%1.png").arg(Index, 2, 10, QLatin1Char('0')));
    if (picture.isNull()) {
        // The indexes the editors do not use stay blank.
        picture = QPixmap(32, 32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

QPixmap RfgNewProjectPicture(int Index)
{
    if (Index == 0)
        return Load(QStringLiteral("new_project_restrictions.png"));
    if (Index == 1)
        return Load(QStringLiteral("new_project_refused.png"));
    return {};
}

QImage RfgDiagramPicture(const QString& Name)
{
    static const bool started = (InitRfgPictures(), true);
    (void)started;
    return QImage(QStringLiteral(":/rfg/diagram/") + Name);
}
