#pragma once

#include "builder_fixture.h"
#include "document/zones/zone_sections.h"
#include "framework/model/text_lines.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"

namespace results_test
{

using builder_test::V;

// A simulated building whose results follow round formulas: energy e of
// month m consumes 1000 e + m kWh at a demand of 10 e + m; an end use u of
// month m is 100 u + m kWh of electricity and 100,000 more of fuel.
class TResultBuilding : public TOrvCustomBuilding
{
public:
    TResultBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation)
        : TOrvCustomBuilding(Project, Rule, Calculation)
    {
    }
    void ExecuteLoads() override {}
    void WriteSectionHead() override {}
    double GetMonthlyConsumption(int Energy, int Month) const override { return 1000 * Energy + Month; }
    double GetMonthlyDemand(int Energy, int Month) const override { return 10 * Energy + Month; }
    double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const override
    {
        const double electric = 100 * static_cast<int>(Usage) + Month;
        switch (Kind) {
        case TOrvElectricalOrFuel::uElectrical:
            return electric;
        case TOrvElectricalOrFuel::uFuel:
            return electric + 100000;
        default:
            return 2 * electric + 100000;
        }
    }
    double GetEnergyEndUse(int Energy, TOrvUsageID Usage) const override
    {
        return 1000 * Energy + static_cast<int>(Usage);
    }
    double GetFlowToAreaRatio() const override { return 1.25; }
};

inline std::unique_ptr<TOrvCustomBuilding> MakeResultBuilding(TOrvProject* Project, IOrvRule* Rule,
                                                              TOrvCustomCalculation* Calculation)
{
    return std::make_unique<TResultBuilding>(Project, Rule, Calculation);
}

// Two levels of 10 and 20 % paid 10 and 20 cents on the first share, 5
// and 15 on the second; 100 kWh of savings at least; a study aid of 300
// plus 10 % of the aid.
inline const char* const ProgrammeLibrary =
    "[==V.PROJECT==]\n"
    "Gistol2_NBL=2\nGistol2_MIN=100\nGistol2_STMIN=300\n"
    "Gistol2_AIDEU=U\nGistol2_AIDAU=0|0.10|0.20\n"
    "Gistol2_AIDBU=0|0.05|0.15\nGistol2_NIV0=0|10|20\n"
    "Gistol2_RAT=0.5\nGistol2_STRAT=0.1\nGistol2_STMAX=100000\nGistol2_FCT=1\n";

// A document of two descriptions (CVC holding the template and Systems
// systems) and the simulation classes over result buildings.
class ResultsTest : public builder_test::BuilderTest
{
protected:
    ResultsTest()
    {
        SetBuildingFactory(TOrvCalculationType::ctDOE2, &MakeResultBuilding);
        SetBuildingFactory(TOrvCalculationType::ctEPlus, &MakeResultBuilding);
        InstallZoneClasses();
        VarLibrary().loadLib(TextLines(ProgrammeLibrary));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }
    ~ResultsTest() override { ResetZoneClasses(); }

    static QString Systems(int Count)
    {
        QString items;
        for (int i = 0; i <= Count; ++i)
            items += QStringLiteral("<DataItem><Id>%1</Id></DataItem>").arg(i);
        return QStringLiteral("<CVC><Data>") + items + QStringLiteral("</Data></CVC>");
    }
    static QByteArray TwoDescriptions(const QString& ReferenceExtra, const QString& ProposedExtra,
                                      const QString& RootExtra = {})
    {
        const auto description = [](const QString& Extra) {
            return QStringLiteral("<VocationItem><Index>1</Index>") + Extra +
                   QStringLiteral("</VocationItem>");
        };
        return (QStringLiteral("<Root>") + description(ReferenceExtra) + description(ProposedExtra) +
                RootExtra + QStringLiteral("</Root>"))
            .toUtf8();
    }

    std::unique_ptr<TOrvProject> NewProject(TOrvRuleTypes Rules,
                                            TOrvCalculationType Type = TOrvCalculationType::ctDOE2)
    {
        ModelBuilderState().CurrentRuleSet = Rules;
        return std::make_unique<TOrvProject>(TOrvProjectType::ptExistingBuilding,
                                             TOrvCalculationTypes(1u << static_cast<int>(Type)),
                                             Rules.Bits());
    }
    static TOrvGistol2Rule& Programme(TOrvProject& Project)
    {
        return dynamic_cast<TOrvGistol2Rule&>(*TOrvRules(*Project.Calculations().GetItem(0)).Gistol2());
    }
    static void SetElectricity(TOrvCustomBuilding* Building, double Kwh)
    {
        Building->SetKwhConsumption(1, Kwh);
    }
    // One real space of that area with its roof, floor and north side.
    static TOrvCustomBuildingSpace* AddSpace(TOrvCustomBuilding& Building, const QString& ID, double Area,
                                             double NorthWall, double NorthWindow)
    {
        TOrvCustomBuildingSpace* space = Building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetName(QStringLiteral("Zone ") + ID);
        space->SetXMLID(ID);
        space->SetZoneArea(Area);
        space->Roof().SetArea(Area);
        space->Floor().SetArea(Area / 2);
        space->OutsideWalls().Wall(TOrvOrientation::oNorth)->SetArea(NorthWall);
        space->OutsideWindows().Window(TOrvOrientation::oNorth)->SetArea(NorthWindow);
        return space;
    }

    test_support::TResetAtExit ResetResults{"project type"};
};

}  // namespace results_test
