/*
 * Fills a lighting project from an open workbook, creating one zone per column of a named range
 * and reading its attributes by fixed row number. ImportLightingWorkbook sets the zone's identity,
 * then its scenario, which chooses the two luminaires, then reads counts, periods and measures
 * into objects the zone already owns. The helpers turn workbook values into table positions, with
 * a default where nothing matches. The row numbers must stay in step with the workbook's layout.
 */
#include "models/modules/lighting/lighting_workbook_import.h"

#include "models/modules/base/excel_translator.h"
#include "models/modules/lighting/lighting_luminaire.h"
#include "models/modules/lighting/lighting_measures.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_types.h"
#include "models/modules/lighting/lighting_zone.h"

#include <cmath>

namespace
{

// The entry of the utilisation-factor table equal to Value; the factor of
// new installations when none is.
int UtilisationFactorIndexOf(double Value)
{
    // Compared within a small tolerance, because a decimal such as 0.68 read from a cell need not
    // have the same last bits as the table's constant.
    for (int i = 0; i < EclUtilisationFactorCount; ++i)
        if (std::abs(EclUtilisationFactors[size_t(i)] - Value) < 1e-9)
            return i;
    return EclNewUtilisationFactorIndex;
}

// The position of Text among Count captions; 0 when none equals it.
template <class Caption> int IndexAmong(const QString& Text, int Count, Caption CaptionOf)
{
    for (int i = 0; i < Count; ++i)
        if (Text == CaptionOf(i))
            return i;
    return 0;
}

void ReadLuminaire(TOrvPmeExcelTranslator& X, TOrvEclLuminaire& Luminaire, int FirstRow, int Zone)
{
    Luminaire.SetNumberOfLamps(X.GetInt(FirstRow, Zone));
    Luminaire.SetNumberOfLampsPerLuminaire(X.GetInt(FirstRow + 1, Zone));
    Luminaire.SetInstallationHeight(X.GetNum(FirstRow + 2, Zone));
}

}  // namespace

void ImportLightingWorkbook(TOrvPmeExcelTranslator& X, TOrvPmeCustomProject& Project)
{
    // A project of another kind is left untouched, without an error.
    auto* project = dynamic_cast<TOrvEclProject*>(&Project);
    if (!project)
        return;
    const int n = X.GetInt(QStringLiteral("t4.nbZones"), 1, 1);
    if (n > WorkbookMaxImportRows)
        X.Fail(
            QStringLiteral("il annonce %1 zones, au plus %2 sont lues.").arg(n).arg(WorkbookMaxImportRows));
    X.SetRange(QStringLiteral("t4.zones"));
    for (int i = 1; i <= n; ++i) {
        TOrvEclZone& zone = *project->NewZone();
        zone.SetName(X.GetStr(1, i));
        zone.SetTypeOf(EclZoneTypeFromName(X.GetStr(2, i)));
        zone.SetIsNew(X.GetBool(3, i));
        zone.SetArea(X.GetNum(4, i));
        // Set after the type and the new-construction flag, as in TOrvEclZone::LoadVar. An unknown
        // scenario leaves ScenarioID() at -1, and the choice lists are then not set from the
        // luminaires.
        zone.SetScenarioID(X.GetInt(62, i));
        if (zone.ScenarioID() != -1)
            zone.ScenarioList().SetValuesFromScen(
                {zone.LumiBefore().DBtypeID(), zone.LumiBefore().DBcategID(), zone.ActionID(),
                 zone.LumiAfter().DBtypeID(), zone.LumiAfter().DBcategID()});
        // Shifts and months alternate from row 5: the second period, p = 1, reads rows 7 and 8.
        for (int p = 0; p < zone.Periods().Count(); ++p) {
            zone.Periods().GetItem(p)->SetNumberOfShifts(X.GetInt(2 * p + 5, i));
            zone.Periods().GetItem(p)->SetNumberOfMonths(X.GetInt(2 * p + 6, i));
        }
        ReadLuminaire(X, zone.LumiBefore(), 14, i);
        ReadLuminaire(X, zone.LumiAfter(), 22, i);
        zone.LumiAfter().SetUtilisationFactorIndex(UtilisationFactorIndexOf(X.GetNum(46, i)));
        zone.SetJustified(X.GetBool(53, i));

        TOrvEclOptimizationMeasures& measures = zone.Measures();
        const int selectedRows[] = {25, 26, 27, 29, 30, 31};
        for (int k = 0; k < measures.Count() && k < 6; ++k)
            measures.GetItem(k)->SetSelected(X.GetBool(selectedRows[k], i));
        // The reads below use the fixed positions 1 to 5, which need six measures.
        if (measures.Count() < 6)
            continue;
        measures.GetItem(1)->SetPourcentage(X.GetNum(33, i));
        measures.GetItem(1)->SetNumberOf(X.GetInt(34, i));
        measures.GetItem(2)->SetPourcentage(X.GetNum(35, i));
        measures.GetItem(2)->SetNumberOf(X.GetInt(56, i));
        measures.GetItem(3)->SetPourcentage(X.GetNum(41, i));
        measures.GetItem(3)->SetNumberOf(X.GetInt(42, i));
        // A caption that matches no table entry selects entry 0, here and for the height reduction
        // below.
        measures.GetItem(4)->SetIndexList(IndexAmong(X.GetStr(43, i).trimmed(), EclBallastFactorCount,
                                                     [](int k) { return EclBallastFactorCaption(k); }));
        // Compared with the imperial names, such as "2 pi", whatever units the project displays.
        measures.GetItem(5)->SetIndexList(IndexAmong(X.GetStr(44, i).trimmed(), EclHeightReductionCount,
                                                     [](int k) { return EclHeightReductionName(k, false); }));
    }
}
