/*
 * Maps project types to their tags, captions and measure name suffixes, and sorts them into
 * groups. The tables are indexed by the numeric value of the type, and two of the group tests
 * compare those values, so the order of the enumeration carries meaning. A new or moved type must
 * be matched in all three tables and checked against the range tests.
 */
#include "models/modules/base/pme_project_type.h"

#include "framework/base/orv_types.h"

#include <QStringView>

#include <array>

namespace
{

// A list with too few entries would still compile and leave empty tags at its end, so the count
// must be kept by hand.
constexpr std::array<QStringView, PmeProjectTypeCount> Tags{
    u"x", u"MAIN", u"AUT", u"OTH", u"RFG", u"ECL", u"CMP",
    u"PFV", u"PFX", u"PVR", u"VFV", u"VEN", u"PTL", u"GEN"};

// What a measure name of an other-measures workbook holds for its type.
constexpr std::array<QStringView, PmeProjectTypeCount> Suffixes{
    u"", u"", u"", u"", u"", u"", u"", u"(EFV)", u"P -", u"P - (MP)", u"V - (MP)", u"V", u"", u""};

// French then English for each type.
constexpr std::array<QStringView, PmeProjectTypeCount * 2> Captions{
    u"x", u"x",
    u"Main", u"Main",
    u"Autonome", u"Autonomous",
    u"Autre", u"Other",
    u"Réfrigération", u"Refrigeration",
    u"Éclairage", u"Lighting",
    u"Compression", u"Compression",
    u"Pompage EFV", u"Pumping VFD",
    u"Pompage fixe", u"Pumping fixed",
    u"Pompage variable", u"Pumping variable",
    u"Ventilation EFV", u"Ventilation VFD",
    u"Ventilation", u"Ventilation",
    u"Outil de Calcul", u"Calculation Tool",
    u"Général", u"General"};

int Index(TOrvPmeProjectType TypeOf)
{
    return static_cast<int>(TypeOf);
}

}  // namespace

QString PmeProjectTypeTag(TOrvPmeProjectType TypeOf)
{
    return Tags.at(static_cast<std::size_t>(Index(TypeOf))).toString();
}

QString PmeProjectTypeCaption(TOrvPmeProjectType TypeOf)
{
    return CaptionOf(Captions, Index(TypeOf));
}

bool PmeProjectTypeFromTag(const QString& Tag, TOrvPmeProjectType& TypeOf)
{
    const QString wanted = Tag.trimmed();
    for (int i = 0; i < PmeProjectTypeCount; ++i) {
        if (QStringView(wanted).compare(Tags.at(static_cast<std::size_t>(i)), Qt::CaseInsensitive) == 0) {
            // TypeOf is written only on a match; otherwise the caller's value stays. An empty tag
            // matches nothing, since no entry is empty.
            TypeOf = static_cast<TOrvPmeProjectType>(i);
            return true;
        }
    }
    return false;
}

bool PmeIsAutonomous(TOrvPmeProjectType TypeOf)
{
    return TypeOf == TOrvPmeProjectType::pptRefrigeration
        || TypeOf == TOrvPmeProjectType::pptEclairage
        || TypeOf == TOrvPmeProjectType::pptCompression;
}

TOrvPmeProjectType PmeTypeOfList(TOrvPmeProjectType TypeOf)
{
    // Every type from pptPompEFV on shares the list of pptOther; types before it keep their own.
    return Index(TypeOf) >= Index(TOrvPmeProjectType::pptPompEFV) ? TOrvPmeProjectType::pptOther
                                                                  : TypeOf;
}

bool PmeIsCreatable(TOrvPmeProjectType TypeOf)
{
    // Relies on the types before pptRefrigeration being the ones that cannot be created.
    return Index(TypeOf) >= Index(TOrvPmeProjectType::pptRefrigeration);
}

QString PmeProjectTypeSuffix(TOrvPmeProjectType TypeOf)
{
    return Suffixes.at(static_cast<std::size_t>(Index(TypeOf))).toString();
}

TOrvPmeProjectType PmeProjectTypeOfMeasureName(const QString& Name)
{
    // Suffixes hold one another ("P -" is in "P - (MP)", "V" in "(EFV)"):
    // the longest found wins, the first in type order among equals.
    TOrvPmeProjectType found = TOrvPmeProjectType::pptOther;
    qsizetype longest = 0;
    for (int i = 0; i < PmeProjectTypeCount; ++i) {
        const QStringView suffix = Suffixes.at(static_cast<std::size_t>(i));
        // The strict comparison keeps out empty suffixes, which every name contains. "Pompe P -
        // (MP)" first matches "P -" with length 3, then "P - (MP)" with length 8, which wins. The
        // search is case-sensitive, so any capital "V" is enough for the suffix "V" when nothing
        // longer is found.
        if (suffix.size() > longest && Name.contains(suffix)) {
            found = static_cast<TOrvPmeProjectType>(i);
            longest = suffix.size();
        }
    }
    return found;
}
