/*
 * Builds a new construction project on the DOE-2.1 calculation and gives tests its buildings: the
 * reference one of the Gistol rule and the proposed one of the Dovra rule. A test usually takes a
 * listing, as authored or with one line changed, passes it through both extractors of a building
 * with Read(), then looks at the building and at the recorded messages.
 */
#pragma once

#include "doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <memory>

// The DOE-2.1 buildings of a new construction's programme and service
// rules, whose messages are recorded with their codes and parameters.
class TDoe2Buildings : public testing::Test
{
protected:
    // A derived fixture can pass other rules, but Programme() reads the Gistol rule and Service()
    // the Dovra rule, so the set must hold those its tests use.
    explicit TDoe2Buildings(TOrvRuleTypes Rules = TOrvRuleTypes{TOrvRuleType::rtGistol,
                                                                TOrvRuleType::rtDovra})
    {
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                Rules.Bits());
        Project->SetOnBuildingError(
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                // Code 12 with parameters "A" is recorded as "12 A", while the text handed back is
                // just "12".
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            });
    }
    TOrvCustomCalculation& Calculation() const
    {
        return *Project->Calculations().Find(TOrvCalculationType::ctDOE2);
    }
    TOrvDoe2Building& Programme() const
    {
        // Casting to a reference throws std::bad_cast if the engine made another kind of building.
        return dynamic_cast<TOrvDoe2Building&>(*TOrvRules(Calculation()).Gistol()->Breference());
    }
    TOrvDoe2Building& Service() const
    {
        return dynamic_cast<TOrvDoe2Building&>(*TOrvRules(Calculation()).Dovra()->Bproposed());
    }
    // Both extractors of the building read the listing whole.
    static void Read(TOrvDoe2Building& Building, const TStringList& Listing)
    {
        for (IOrvExtractor* extractor : {Building.Extractor1(), Building.Extractor2()})
            dynamic_cast<TOrvDoe2Extractor&>(*extractor).Extract(Listing, 0, QStringLiteral("run.sim"), true);
    }
    // The authored listing with one line replaced.
    static TStringList Edited(const QString& Line, const QString& By)
    {
        TStringList listing = AuthoredDoe2Listing(TOrvCalculationType::ctDOE2);
        QStringList lines = listing.Lines();
        // Only a whole line that matches exactly is found, and only its first occurrence is
        // replaced. When there is none, indexOf gives -1: the test fails but the listing comes
        // back unchanged.
        const qsizetype at = lines.indexOf(Line);
        EXPECT_GE(at, 0) << Line.toStdString();
        if (at >= 0)
            lines[at] = By;
        return TStringList(lines);
    }

    // Members are destroyed in reverse order: the project goes first, while the message list its
    // handler writes to still exists, and this reset comes last.
    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "simulation look-up types"}};
    QStringList Messages;
    // Made once the engines are installed.
    std::unique_ptr<TOrvProject> Project;
};
