#pragma once

#include <QString>
#include <QStringList>

// What the error group of the calculation form shows.
struct TCmpErrorList
{
    QStringList Lines;
    int Count = 0;
    QString Caption;
    bool BannerVisible = false;
    bool Collapsed = true;
};

// The error group from the air audit's messages (none when the audit is not
// needed or passes its checks) and the measure's: a heading line for each
// source, then its messages indented by three blanks.
TCmpErrorList FillErrorList(const QString& AuditAbrev, const QStringList& AuditMessages,
                            const QString& MeasureTag, const QString& MeasureAbrev,
                            const QStringList& MeasureMessages);
