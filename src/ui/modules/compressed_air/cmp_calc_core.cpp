#include "ui/modules/compressed_air/cmp_calc_core.h"

TCmpErrorList FillErrorList(const QString& AuditAbrev, const QStringList& AuditMessages,
                            const QString& MeasureTag, const QString& MeasureAbrev,
                            const QStringList& MeasureMessages)
{
    TCmpErrorList List;
    auto AddSource = [&List](const QString& Heading, const QStringList& Messages) {
        if (Messages.isEmpty())
            return;
        List.Lines.append(Heading);
        for (const QString& Message : Messages)
            List.Lines.append(QStringLiteral("   ") + Message);
        List.Count += static_cast<int>(Messages.size());
    };
    AddSource(AuditAbrev, AuditMessages);
    AddSource(u'[' + MeasureTag + QStringLiteral("]  ") + MeasureAbrev, MeasureMessages);
    List.Caption = QStringLiteral("Erreurs ( %1 )").arg(List.Count);
    List.BannerVisible = List.Count > 0;
    List.Collapsed = List.Count == 0;
    return List;
}
