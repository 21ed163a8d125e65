/*
 * Binds the template engine to a calculation and decides, for each schedule or curve, whether the
 * library supplies it or the calculation must transform it. InitAll derives the section prefix and
 * comment delimiter from the calculation type, and the later lookups rely on that prefix. The
 * schedule and curve passes walk lists of wanted names, skip those noted as written, and allow the
 * lists to grow as they go. The library can also be searched for schedules of one type.
 */
#include "simulation/model/model_input_file.h"

#include "framework/base/plain_text.h"
#include "simulation/model/calculation_face.h"

#include <QSet>

namespace
{
// Library schedule names: "SY-" + identifier + "-" + type code.
constexpr int kScheduleNameLength = 8;
const QLatin1String kReservedIdentifier("AM");
constexpr int kTitleLength = 80;

// The first line starting with "$" after leading blanks wins. Blanks behind the "$" are kept, so "
// $ Office" gives " Office", and a lone "$" gives an empty title rather than "?".
QString ScheduleTitle(const TStringList& lines)
{
    for (const QString& line : lines.Lines()) {
        const QString trimmed = detail::TrimBlanks(line);
        if (trimmed.startsWith(u'$'))
            return trimmed.mid(1, kTitleLength);
    }
    return QStringLiteral("?");
}
}  // namespace

TOrvInputFile::TOrvInputFile(const QString& FileName) : TOrvCustomInputFile(FileName) {}

TOrvInputFile::TOrvInputFile(IOrvCalculation* Calculation) : FCalculation(Calculation)
{
    // Must follow the setting of FCalculation, from which the type and file name are read.
    InitAll();
}

QString TOrvInputFile::SectionPrefix(TOrvCalculationType Type)
{
    switch (Type) {
    case TOrvCalculationType::ctDOE2:
        return QString();
    case TOrvCalculationType::ctEPlus:
        return QStringLiteral("EP.");
    case TOrvCalculationType::ctDOE22:
        return QStringLiteral("22.");
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return QStringLiteral("?");
}

QChar TOrvInputFile::CommentDelimiter(TOrvCalculationType Type)
{
    switch (Type) {
    case TOrvCalculationType::ctDOE2:
    case TOrvCalculationType::ctDOE22:
        return QChar();
    case TOrvCalculationType::ctEPlus:
        return u'!';
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return u'x';
}

void TOrvInputFile::InitAll()
{
    // Without a calculation the type is undefined, which leads to the prefix "?" and the delimiter
    // 'x'.
    const TOrvCalculationType type = FCalculation ? FCalculation->TypeOf() : TOrvCalculationType::ctUndefined;
    const QString fileName =
        FCalculation ? FCalculation->BuildingFileName() + FCalculation->InputFileExt() : QString();
    TOrvCustomInputFile::InitAll(fileName, SectionPrefix(type), CommentDelimiter(type), true);
}

void TOrvInputFile::InitAll(IOrvCalculation* cCalculation, const QString& cFileName, bool ClearTot,
                            QChar cDelimiter, const QString& cPrefixSection)
{
    // Prefix and delimiter are taken as given, not derived from the calculation type; the caller
    // must pass ones that match, or the prefixed lookups search for the wrong sections.
    TOrvCustomInputFile::InitAll(cFileName, cPrefixSection, cDelimiter, ClearTot);
    FCalculation = cCalculation;
}

bool TOrvInputFile::SectionPfxExists(const QString& SectName) const
{
    return SectionExists(PrefixSection() + SectName);
}

void TOrvInputFile::AddSchedulePP(const QString& field, const QString& name, const QString& section)
{
    if (SectionPfxExists(section)) {
        TOrvCustomInputFile::AddSchedulePP(field, name, section);
        return;
    }
    // With neither a prefixed section nor a calculation, the call adds nothing.
    if (FCalculation)
        FCalculation->TransformSchedule(field, name, QString(), GetSectionPP(section));
}

void TOrvInputFile::AddSchedules()
{
    // Sections written here may name further schedules: the count is read
    // again on every turn so that they are written too.
    for (int i = 0; i < ListSCH.Count(); ++i) {
        // ListSCH holds the wanted names and ListSCHinput those already dealt with. The name is
        // kept in a local because the calls below may extend the lists.
        const QString name = ListSCH.Names(i);
        if (ListSCHinput.IndexOf(name) >= 0)
            continue;
        // Noted as written first, so that a transformation naming the same
        // schedule again does not write it twice.
        ListSCHinput.Add(name);
        if (SectionPfxExists(name)) {
            AddSection(name, false);
            // An entry of the form NAME=1 also asks for the schedule's totals, taken from the
            // section under the calculation's prefix.
            if (ListSCH.ValueFromIndex(i) == QLatin1String("1"))
                AddScheduleTot(name, GetSection(PrefixSection() + name));
        } else if (FCalculation) {
            FCalculation->TransformSchedule(name);
        }
    }
}

void TOrvInputFile::AddCurves()
{
    // A transformed curve is not noted as written (its engine form may be
    // asked again by another run), but within one pass each name is
    // transformed once even when the transformation notes it again.
    QSet<QString> transformed;
    for (int i = 0; i < ListCRV.Count(); ++i) {
        const QString name = ListCRV[i];
        // Curves written from the library are noted here and skipped by later passes; transformed
        // ones are held back only by the local set.
        if (ListCRVinput.IndexOf(name) >= 0)
            continue;
        if (SectionPfxExists(name)) {
            AddSection(name, false);
            ListCRVinput.Add(name);
            AddCurveTot(name);
        } else if (SectionExists(name) && FCalculation && !transformed.contains(name.toUpper())) {
            // Recorded before the call, so a curve that names itself again is not transformed
            // twice. Upper case makes names differing only in case count as one.
            transformed.insert(name.toUpper());
            FCalculation->TransformCurve(name);
        }
    }
}

TStringList TOrvInputFile::GetScheduleList(const QString& Tag) const
{
    TStringList list;
    list.SetSorted(true);
    const TLibrarySectionIndex& index = LibraryIndex();
    for (int i = 0; i < index.Count(); ++i) {
        const QString& name = index.Name(i);
        // The length of 8 fixes the layout: three characters for "SY-", two for the identifier,
        // one dash and a two-letter Tag. From "SY-01-XX" with Tag "XX", mid(3, 2) takes "01". A
        // Tag of another length would not fit these positions.
        if (name.size() != kScheduleNameLength || !name.startsWith(QLatin1String("SY")) ||
            !name.endsWith(Tag))
            continue;
        const QString identifier = name.mid(3, 2);
        if (identifier == kReservedIdentifier)
            continue;
        list.Add(identifier + u'=' + ScheduleTitle(GetStrings(name)));
    }
    return list;
}

TStringList TOrvInputFile::GetScheduleList(TOrvScheduleType TypeOf) const
{
    return GetScheduleList(ScheduleTypeCode(TypeOf));
}

TStringList TOrvInputFile::GetScheduleList(TOrvScheduleTypeTarvik TypeOf) const
{
    return GetScheduleList(ScheduleTypeCode(TypeOf));
}
