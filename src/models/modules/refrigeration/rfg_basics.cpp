/*
 * Keeps the captions and library values of the refrigeration part in memory and answers queries by
 * component type. A single TOrvrfgLibrary object is registered with the module library as the
 * reader of that part; ReadPart fills it and the free functions look values up in it. Before a
 * load, captions come back empty and numeric values as -1. The remaining functions interpolate in
 * tables, build section and key names and format numbers for display.
 */
#include "models/modules/refrigeration/rfg_basics.h"

#include "framework/base/number_format.h"
#include "framework/template/input_file.h"
#include "framework/template/var_file.h"
#include "models/modules/base/pme_library.h"

#include <array>
#include <memory>
#include <utility>

namespace
{

// The component caption lists ("S." + tag, ".E" in English, in the caption
// language of the moment the library is read) and library values ("V." +
// tag) of the refrigeration part of the module library.
class TOrvrfgLibrary : public IOrvPmeLibraryPartReader
{
public:
    void ReadPart(TOrvCustomInputFile* Part, QStringList& Errors) override
    {
        // Clearing comes before the null test, so a call without a part also removes what an
        // earlier load left.
        ClearPart();
        if (!Part)
            return;
        for (int t = 0; t < RfgComponentTypeCount; ++t) {
            const QString tag = RfgTag(static_cast<TOrvrfgComponentType>(t));
            const auto slot = static_cast<std::size_t>(t);
            FCaptions[slot] =
                Part->GetLines(TOrvPmeLibrary::LanguageSection(QStringLiteral("S.") + tag)).Lines();
            // An object is made for each type, so after a load a null pointer no longer occurs; a
            // value that is absent is found by asking for it.
            FValues[slot] = std::make_unique<TOrvCustomVarFile>(Part, QStringLiteral("V.") + tag);
        }
        // A library without a refrigeration part serves the other modules.
        if (Part->Library().Count() > 0)
            Errors.append(MissingProjectValues());
    }

    // Checks nine values in all: 2 + 3 + 3 + 1. Before a load there is no value set, and the nine
    // are reported as missing.
    QStringList MissingProjectValues() const
    {
        // Key and number of items.
        static const std::array<std::pair<const char*, int>, 4> kRequired{
            {{"AFPC", 2}, {"AFRAT", 3}, {"AFKWH", 3}, {"AFMIN", 1}}};
        QStringList missing;
        const TOrvCustomVarFile* values = Values(TOrvrfgComponentType::rctProjet);
        for (const auto& [key, items] : kRequired)
            for (int item = 0; item < items; ++item)
                if (!values || !(values->GetVarF(QString::fromLatin1(key), item) >= 0))
                    missing.append(
                        QStringLiteral("Bibliothèque des modules, section « V.PROJ » de la "
                                       "réfrigération : la valeur « %1 » (élément %2) est absente ou "
                                       "négative.")
                            .arg(QString::fromLatin1(key))
                            .arg(item));
        return missing;
    }
    void ClearPart() override
    {
        for (QStringList& captions : FCaptions)
            captions.clear();
        for (auto& values : FValues)
            values.reset();
    }

    const QStringList& Captions(TOrvrfgComponentType TypeOf) const
    {
        // Uses at(), which throws for a type outside the array instead of reading past its end.
        return FCaptions.at(static_cast<std::size_t>(TypeOf));
    }
    const TOrvCustomVarFile* Values(TOrvrfgComponentType TypeOf) const
    {
        return FValues.at(static_cast<std::size_t>(TypeOf)).get();
    }

private:
    std::array<QStringList, RfgComponentTypeCount> FCaptions;
    // Owned here and replaced at each load, so a pointer from RfgLibValues must not be kept across
    // a reload.
    std::array<std::unique_ptr<TOrvCustomVarFile>, RfgComponentTypeCount> FValues;
};

// The object is built at the first call and stays at one address until the program ends. Each call
// hands over that same address again, so the queries below need no separate registration step.
TOrvrfgLibrary& RfgLibrary()
{
    static TOrvrfgLibrary library;
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptRefrigeration, &library);
    return library;
}

}  // namespace

QString RfgCaptionLine(TOrvrfgComponentType TypeOf, int idex)
{
    const QStringList& lines = RfgLibrary().Captions(TypeOf);
    return idex >= 0 && idex < lines.size() ? lines.at(idex) : QString();
}

const TOrvCustomVarFile* RfgLibValues(TOrvrfgComponentType TypeOf)
{
    return RfgLibrary().Values(TypeOf);
}

QStringList RfgMissingProjectValues()
{
    return RfgLibrary().MissingProjectValues();
}

// X must rise for the search to find the right segment. With X = 0, 10, 20 and Y = 0, 100, 150, x
// = 15 gives 100 + 5 * 50 / 10 = 125, and x = 25 follows the last segment to 175.
double InterpolateTable(std::span<const double> X, std::span<const double> Y, double x)
{
    // The last usable index, not the count: an empty table gives -1 and a single point 0, and both
    // are refused below.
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
    // In a rising table, an equal pair is reached just at the first segment or past the end,
    // because elsewhere the search stops at the earlier of the two.
    if (width == 0)
        return -1;
    return at(Y, k - 1) + (x - at(X, k - 1)) * (at(Y, k) - at(Y, k - 1)) / width;
}

// Kinds 4, 5 and 7 write n as it is, while the caption of kind 2 counts from 1. Kind 17 with n = 3
// wraps kind 7, which extends kind 5: "[==X", the tag, then "3.ATTRB==]".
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

double RfgLibValue(TOrvrfgComponentType TypeOf, const QString& Name, int Index)
{
    const TOrvCustomVarFile* values = RfgLibValues(TypeOf);
    return values ? values->GetVarF(Name, Index) : -1;
}

// Follows the user's separators, so the text is meant to be shown and can differ from one user to
// another.
QString RfgFixed(double Value, int Decimals)
{
    return FloatToStrF(Value, TFloatFormat::ffFixed, 15, Decimals, gUserNoThousandsFormatSettings);
}
