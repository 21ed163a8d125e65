#include "models/modules/refrigeration/rfg_basics.h"

#include "models/modules/base/pme_library.h"

QString RfgCaptionLine(TOrvrfgComponentType TypeOf, int idex)
{
    const QStringList& lines = PmeLibrary().PartStrings(TOrvPmeProjectType::pptRefrigeration, RfgTag(TypeOf));
    return idex >= 0 && idex < lines.size() ? lines.at(idex) : QString();
}

const TOrvCustomVarFile* RfgLibValues(TOrvrfgComponentType TypeOf)
{
    return PmeLibrary().PartValues(TOrvPmeProjectType::pptRefrigeration, RfgTag(TypeOf));
}

double InterpolateTable(std::span<const double> X, std::span<const double> Y, double x)
{
    const qsizetype n = std::min(static_cast<qsizetype>(X.size()), static_cast<qsizetype>(Y.size())) - 1;
    if (n < 1)
        return -1;
    qsizetype k = n;
    for (qsizetype i = 1; i <= n; ++i) {
        if (x <= X[static_cast<std::size_t>(i)]) {
            k = i;
            break;
        }
    }
    const auto at = [](std::span<const double> a, qsizetype i) { return a[static_cast<std::size_t>(i)]; };
    const double width = at(X, k) - at(X, k - 1);
    if (width == 0)
        return -1;
    return at(Y, k - 1) + (x - at(X, k - 1)) * (at(Y, k) - at(Y, k - 1)) / width;
}

QString FormatRfgKey(TOrvrfgComponentType TypeOf, int Kind, int n)
{
    const QString number = n == -1 ? QString() : QString::number(n);
    switch (Kind) {
    case 1:
        return RfgTag(TypeOf);
    case 2:
        return n == -1 ? RfgCaption(TypeOf) : RfgCaption(TypeOf) + u' ' + QString::number(n + 1);
    case 3:
        return QStringLiteral("G.") + RfgTag(TypeOf) + QStringLiteral(".3");
    case 4:
        return RfgTag(TypeOf) + number;
    case 5:
        return u'X' + RfgTag(TypeOf) + number;
    case 6:
        return QStringLiteral("GRAF");
    case 7:
        return FormatRfgKey(TypeOf, 5, n) + QStringLiteral(".ATTRB");
    default:
        if (Kind >= 14 && Kind <= 19)
            return QStringLiteral("[==") + FormatRfgKey(TypeOf, Kind - 10, n) + QStringLiteral("==]");
        return QString();
    }
}
