// A generated lighting project for the speed measurements: 200 zones (10
// new luminaires each, 2,000 in all, every optimization measure in use) on a
// reference database of 300 luminaires and 1,000 scenarios.
#pragma once

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/lighting/lighting_project.h"

namespace lighting_bench
{

// Writes a reference database and a library around it as text, loads that into the shared library,
// and fills a lighting project with zones that choose from it. A TSetup must be alive first,
// because it installs the model and the library text; MakeProject then adds the zones to the main
// project it is given, usually the one in TSetup. Each zone gets its periods, scenario choices,
// lamps and measures before it is executed, and the project is executed after all its zones. The
// counts below also drive the id formulas, so changing one changes which records refer to each
// other.
constexpr int kLampTypes = 20;
constexpr int kCategories = 15;
constexpr int kLuminaires = 300;
constexpr int kScenarios = 1000;
constexpr int kZones = 200;

// The value goes in without escaping, so it must hold no XML markup characters. Both arguments are
// replaced in a single pass, so a percent sign followed by a digit in the value is left alone.
inline QString Element(const char* Name, const QString& Value)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(Name), Value);
}

// Integers come through here too. The default format keeps six significant digits: 2000 stays
// 2000, but 1000000 would become 1e+06, so ids have to stay below that.
inline QString Element(const char* Name, double Value)
{
    return Element(Name, QString::number(Value));
}

inline QString DatabaseText()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Xel-Eclairage><LampTypes>");
    for (int t = 1; t <= kLampTypes; ++t)
        xml += QStringLiteral("<LampType>") + Element("ID", t) + Element("Name", QStringLiteral("Type %1").arg(t)) +
               Element("Abrev", QStringLiteral("T%1").arg(t)) + Element("Name2", QStringLiteral("Type %1").arg(t)) +
               Element("DHIfactor", 0.5) + Element("HaveDHI", t % 2 ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) +
               Element("Model", QStringLiteral("M%1").arg(t)) + QStringLiteral("</LampType>");
    xml += QStringLiteral("</LampTypes><LampCategories>");
    for (int c = 1; c <= kCategories; ++c)
        xml += QStringLiteral("<LampCategory>") + Element("ID", c) +
               Element("Name", QStringLiteral("%1 pi").arg(c * 2)) + Element("Abrev", QStringLiteral("%1pi").arg(c * 2)) +
               QStringLiteral("</LampCategory>");
    xml += QStringLiteral("</LampCategories><Luminaires>");
    // The type changes with every luminaire and the category after each 20, so the 300 luminaires
    // cover the 20 x 15 pairs once each: k = 0 gives type 1, category 1; k = 20 gives type 1,
    // category 2; k = 299 gives type 20, category 15.
    for (int k = 0; k < kLuminaires; ++k)
        xml += QStringLiteral("<Luminaire>") + Element("ID", k + 1) + Element("lampTypeID", 1 + k % kLampTypes) +
               Element("lampCategeoryID", 1 + (k / kLampTypes) % kCategories) + Element("Wattage", 20 + k % 80) +
               Element("Lumens", 60 + k % 40) + Element("Model", QStringLiteral("L%1").arg(k + 1)) +
               Element("CostLumiLO", 100) + Element("CostLumiHI", 200) + Element("CostLamp", 10) +
               Element("CostInstallLO", 0.5) + Element("CostInstallHI", 1) + Element("EcoFactorNC", 0.1) +
               QStringLiteral("</Luminaire>");
    xml += QStringLiteral("</Luminaires><Scenarios>");
    // Before, after and action repeat every 300 scenarios: s = 0 and s = 300 both go from
    // luminaire 1 to 4 with action 1, and differ only in their ID. A scenario never replaces a
    // luminaire with itself, because the two remainders differ by 6s + 3, which is odd, while 300
    // is even.
    for (int s = 0; s < kScenarios; ++s)
        xml += QStringLiteral("<Scenario>") + Element("ID", s + 1) + Element("lumiBeforeID", 1 + s % kLuminaires) +
               Element("lumiAfterID", 1 + (s * 7 + 3) % kLuminaires) + Element("ActionNo", 1 + s % 3) +
               QStringLiteral("<okIntZone>TRUE</okIntZone><okExtZone>TRUE</okExtZone><okExitSign>FALSE</okExitSign>"
                              "<okNewC>FALSE</okNewC>") +
               Element("EcoFactLO", 0.2) + Element("EcoFactor1f1", 0.25) + Element("NbLaLuBefore", 2) +
               Element("NbLaLuAfter", 2) + Element("AjustLmLO", 1) + Element("LmMin", 0.8) + Element("LmMax", 1.2) +
               Element("BonusRea", 1.05) + Element("Bonus1f1", 1.1) + Element("BonusHours", 2000) +
               Element("RefIndex", -1) +
               QStringLiteral("<NoCheckLm>TRUE</NoCheckLm><MesAR>TRUE</MesAR><MesDP>TRUE</MesDP><MesCC>TRUE</MesCC>"
                              "<Mes2N>TRUE</Mes2N><MesFB>TRUE</MesFB><MesDH>TRUE</MesDH></Scenario>");
    xml += QStringLiteral("</Scenarios><OptMeasures>");
    // The same six tags as the Mes flags that each scenario above sets to TRUE. The loop bound
    // must follow the length of this array.
    const char* tags[] = {"AR", "DP", "CC", "2N", "FB", "DH"};
    for (int m = 0; m < 6; ++m)
        xml += QStringLiteral("<OptMeasure>") + Element("ID", m + 1) + Element("Tag", QLatin1String(tags[m])) +
               Element("Name", QLatin1String(tags[m])) + Element("abrv", QLatin1String(tags[m])) +
               Element("Name2", QLatin1String(tags[m])) + QStringLiteral("<GoNC>FALSE</GoNC><GoEXT>FALSE</GoEXT>") +
               Element("Costs", 10 * (m + 1)) + Element("EcoF", 0.1 * (m + 1)) + QStringLiteral("</OptMeasure>");
    xml += QStringLiteral("</OptMeasures><CodesHalvek>");
    // Counts on through both loops below, so ids have no gaps: six codes with an AfterID of -1,
    // then 20 x 20 pairs of lamp types, 406 in all. The pair 1, 1 gets id 7.
    int id = 0;
    const auto code = [&](int Before, int After) {
        ++id;
        xml += QStringLiteral("<CodeHalvek>") + Element("ID", id) + Element("Code", QStringLiteral("C%1").arg(id)) +
               Element("BeforeID", Before) + Element("AfterID", After) +
               Element("Text", QStringLiteral("Code %1").arg(id)) + QStringLiteral("</CodeHalvek>");
    };
    for (int before : {-1, 100, 101, 102, 103, 105})
        code(before, -1);
    for (int b = 1; b <= kLampTypes; ++b)
        for (int a = 1; a <= kLampTypes; ++a)
            code(b, a);
    return xml + QStringLiteral("</CodesHalvek></Xel-Eclairage>");
}

// Every row of the report template, shown in every mode.
inline QString ReportRows()
{
    QString rows;
    for (int k = 0; k <= 102; ++k)
        rows += QStringLiteral("R%1=11\n").arg(k);
    return rows;
}

inline QString LibraryText()
{
    QString strings;
    for (int i = 0; i <= 18; ++i)
        strings += QStringLiteral("L%1\n").arg(i);
    return QStringLiteral("{==MAIN.varlib==}\n[==V.FINAID==]\n"
                          "AFKWH=0.10\nAFRAT=50|50\nAFMIN=1000\nAFMAX=100000\nKWHMIN=10000\n"
                          "{==ECL.varlib==}\n[==V.PROJ==]\n"
                          "THINST=50\nkWHMIN=20000\nAFRAT=40|20\nAFMIN=500\nAFKWH=0.2\n[==S.STRG==]\n") +
           strings + QStringLiteral("[==RAP.N==]\n") + ReportRows() + QStringLiteral("[==DB.XML==]\n") +
           DatabaseText();
}

// The lighting model with the generated library, and a main project.
struct TSetup
{
    TSetup()
    {
        InstallLightingModel();
        PmeLibrary().InitLibText(LibraryText());
    }
    // Main is a member, so its own destructor runs only after this body. It is cleared by hand
    // first, while the model and the library its project was built on are still in place.
    ~TSetup()
    {
        Main.Clear();
        UninstallLightingModel();
        PmeLibrary().Clear();
    }
    TOrvPmeMainProject Main;
};

inline TOrvEclProject& MakeProject(TOrvPmeMainProject& Main)
{
    // Casting to a reference throws std::bad_cast if the new project is of another type, so no
    // null check follows.
    auto& project = dynamic_cast<TOrvEclProject&>(*Main.NewProject(TOrvPmeProjectType::pptEclairage));
    using enum TOrveclOptimizationMeasureType;
    for (int z = 0; z < kZones; ++z) {
        TOrvEclZone* zone = project.NewZone();
        zone->SetTypeOf(TOrveclZoneType::ecztInterior);
        zone->SetArea(1000);
        zone->Periods().GetItem(0)->SetNumberOfMonths(12);
        zone->Periods().GetItem(0)->SetNumberOfShifts(1 + z % 3);
        zone->UpdateList();
        // The lists are taken from the before side to the after side, and each count is asked just
        // before its choice, so a choice that changes a later list is taken into account. The
        // remainder keeps the index within the list (z = 37 with 20 entries picks 17), and the
        // test on count avoids a division by zero on an empty list.
        for (auto list : {TOrveclListType::ecliBeforeTyp, TOrveclListType::ecliBeforeCat, TOrveclListType::ecliAction,
                          TOrveclListType::ecliAfterTyp, TOrveclListType::ecliAfterCat}) {
            const int count = zone->ScenarioList().GetListCount(list);
            if (count > 0)
                zone->UpdateList(list, z % count);
        }
        for (TOrvEclLuminaire* line : {&zone->LumiBefore(), &zone->LumiAfter()}) {
            // 20 lamps at 2 per luminaire make the ten luminaires of a zone.
            line->SetNumberOfLamps(20);
            line->SetNumberOfLampsPerLuminaire(2);
            line->SetInstallationHeight(z % 2 ? 25 : 10);
        }
        // A zone takes five measures: odd zones use ecomDP and even ones ecom2N, so all six kinds
        // occur across the project.
        for (auto kind : {ecomAR, z % 2 ? ecomDP : ecom2N, ecomCC, ecomFB, ecomDH}) {
            TOrvEclOptimizationMeasure* measure = zone->Measures().FindByType(kind);
            measure->SetPourcentage(50);
            measure->SetNumberOf(2);
            measure->SetIndexList(1);
            measure->SetSelected(true);
        }
        zone->Execute();
    }
    project.Execute();
    return project;
}

}  // namespace lighting_bench
