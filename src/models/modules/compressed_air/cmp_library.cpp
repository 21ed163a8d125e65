/*
 * Checks the compressed-air library part as it is loaded and keeps its strings for lookup by
 * number. ReadPart drops the previous strings and faults, tests each required value, passes the
 * faults to the caller and only then takes the strings. CmpLibrary registers the one shared reader
 * that holds both lists.
 */
#include "models/modules/compressed_air/cmp_library.h"

#include "framework/template/input_file.h"
#include "framework/template/var_file.h"

namespace
{

const QString kValuesSection = QStringLiteral("V.PROJ");

// A value the model reads, items 0 to LastItem. A missing value reads as -1,
// which would silently become a factor or a cost.
struct TRequiredValue
{
    const char* Name;
    int LastItem = 0;
};

constexpr TRequiredValue kRequiredValues[] = {
    {"PNOM"},   {"AJSTP"},     {"M1MAX"},  {"M1MULT"}, {"M1BASE"}, {"M2OPM"},  {"M2RAT"},  {"M2CFM"},
    {"M2MULT"}, {"M2BASE"},    {"M3MULT"}, {"M3BASE"}, {"M4RGN"},  {"M4MULT"}, {"M4BASE"}, {"M5AIR"},
    {"M5TIM"},  {"M5BASE", 3}, {"M6CFM"},  {"M6GAL"},  {"M6MULT"}, {"M6BASE"},
};

// The item is there in its own right, not the last item standing in for it.
bool HasItem(const TOrvCustomVarFile& Vars, const QString& Name, int Item)
{
    // Splitting an empty text still gives one piece, so item 0 passes here and only the sign test
    // in ReadPart can reject it. With "10|20", items 0 and 1 pass and item 2 fails.
    return Vars.GetLine(Name).split(u'|').size() > Item;
}

}  // namespace

void TOrvCmpLibrary::ReadPart(TOrvCustomInputFile* Part, QStringList& Errors)
{
    ClearPart();
    const TOrvCustomVarFile vars = Part ? TOrvCustomVarFile(Part, kValuesSection) : TOrvCustomVarFile();
    for (const TRequiredValue& required : kRequiredValues) {
        const QString name = QString::fromLatin1(required.Name);
        for (int item = 0; item <= required.LastItem; ++item) {
            if (HasItem(vars, name, item) && vars.GetVarF(name, item) >= 0)
                continue;
            FFaults.append(
                QStringLiteral("Bibliothèque des modules, partie air comprimé, section « %1 » : la "
                               "valeur « %2 » (élément %3) est absente ou négative.")
                    .arg(kValuesSection, name)
                    .arg(item));
        }
    }
    // The faults stay in FFaults as well, so Faults() can still give them after the caller has
    // dealt with Errors.
    Errors.append(FFaults);
    if (Part)
        FStrings = Part->GetLines(QStringLiteral("S.STRG")).Lines();
}

void TOrvCmpLibrary::ClearPart()
{
    FStrings.clear();
    FFaults.clear();
}

QString TOrvCmpLibrary::LibString(int n) const
{
    return n >= 0 && n < FStrings.size() ? FStrings.at(n) : QString();
}

TOrvCmpLibrary& CmpLibrary()
{
    static TOrvCmpLibrary library;
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptCompression, &library);
    return library;
}
