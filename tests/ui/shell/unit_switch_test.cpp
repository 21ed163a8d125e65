/*
 * Drives the unit switch through its toggle command and through direct calls, and checks that a
 * change between inch-pound and metric alters the display and leaves the stored numbers alone. The
 * fixture binds number fields to study values and registers them with a unit pair, a factor and an
 * offset; the switch then refreshes the fields, the application's unit mode, the project flag and
 * the menu commands. Callbacks record the page mode and the recalculations asked for. The last
 * test registers whole refrigeration editors, which the switch follows while they live.
 */
#include "ui/shell/unit_switch.h"

#include "document/controller/nuv_application.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/field_fixture.h"
#include "ui/controls/label_control.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"
#include "ui/shell/main_window_actions.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class UnitSwitchTest : public control_test::FrenchFieldsTest
{
protected:
    UnitSwitchTest()
    {
        // The unit label is attached before registration, so that registering the field can
        // already write "°F" into it.
        zone.SetAssociateUnit(&zoneUnit);
        Title(0)->Set_ValueDouble(32);
        Title(1)->Set_ValueDouble(Power);
        zone.SetXMLNode(Title(0));
        capacity.SetXMLNode(Title(1));
        units.SetMainProject(&project);
        units.SetOnPageUnitMode([this](int Mode) { pageModes << Mode; });
        units.SetOnRecalculate([this] { ++recalculations; });
        // The stored value is inch-pound, and metric is (value - offset) / factor: 32 °F gives (32
        // - 32) / 1.8 = 0 °C.
        units.RegisterUnitControls({&zone}, QStringLiteral("°F"), QStringLiteral("°C"), 1.8, 32);
        units.RegisterUnitControls({&capacity}, QStringLiteral("Btu/h"), QStringLiteral("kW"),
                                   3412.14163312794, 0);
        // Same unit on both sides, factor 1 and offset 0: nothing to convert, so the switch must
        // not keep this field.
        units.RegisterUnitControls({&plain}, QStringLiteral("x"), QStringLiteral("x"), 1, 0);
    }

    // Has more digits than a field shows, so writing a displayed value back would change it and
    // fail the exact comparisons.
    static constexpr double Power = 123456.789012345;
    QTemporaryDir folder;
    TOrvNuvApplication app{TOrvNuvEnvironment{folder.path() + u'/', {}, QStringLiteral("orvipr.INI")}};
    QObject owner;
    TOrvMainActions actions{&owner};
    TOrvPmeMainProject project;
    // Built from actions and app, so it must stay declared after both.
    TOrvUnitSwitch units{actions, app};
    TOrvLabelControl zoneUnit;
    TOrvEditNumberControl zone{QStringLiteral("edTemperature")};
    TOrvEditNumberControl capacity{QStringLiteral("edCapaciteNominale")};
    TOrvEditNumberControl plain{QStringLiteral("edNothing")};
    QList<int> pageModes;
    int recalculations = 0;
};

TEST_F(UnitSwitchTest, RegisteredFieldsShowInchPoundAndOnlyConvertingOnesAreKept)
{
    EXPECT_EQ(units.UnitControls(), QList<TOrvEditNumberControl*>({&zone, &capacity}));
    EXPECT_FALSE(zone.DisplaySIUnit());
    EXPECT_EQ(zone.Text(), "32");
    EXPECT_EQ(zoneUnit.Caption(), "°F");
}

TEST_F(UnitSwitchTest, TheToggleGoesMetricAndBackWithoutTouchingStoredValues)
{
    QAction* toggle = actions["ChangeUnitsACT"];
    units.SIUnitsACTExecute();
    EXPECT_EQ(zone.Text(), "0");
    EXPECT_EQ(zoneUnit.Caption(), "°C");
    EXPECT_EQ(capacity.DecimalsSI(), 1);
    // The caption names the system the next click leads to, not the one showing.
    EXPECT_EQ(toggle->text(), "Utiliser unités IP");
    EXPECT_EQ(TOrvMainActions::Tag(toggle), 2);
    EXPECT_EQ(app.UnitMode(), TOrvUnitMode::umSi);
    EXPECT_TRUE(project.UnitesSI());
    EXPECT_FALSE(app.DisplayingData());

    units.SIUnitsACTExecute();
    EXPECT_EQ(zone.Text(), "32");
    EXPECT_EQ(toggle->text(), "Utiliser unités SI");
    EXPECT_EQ(TOrvMainActions::Tag(toggle), 1);
    EXPECT_EQ(app.UnitMode(), TOrvUnitMode::umIP);
    EXPECT_FALSE(project.UnitesSI());
    // The page modes match the command's tags: 2 for metric, 1 for inch-pound.
    EXPECT_EQ(pageModes, QList<int>({2, 1}));
    EXPECT_EQ(recalculations, 2);
    // Bit for bit: the switch only changed what was shown.
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 32);
    EXPECT_EQ(Title(1)->Get_ValueDouble(), Power);
}

TEST_F(UnitSwitchTest, MetricTwiceStaysMetricAndTicksItsCommand)
{
    units.SetUnitSystem(true);
    // Setting the system is not a toggle: a repeated call must leave metric on.
    units.SetUnitSystem(true);
    EXPECT_TRUE(units.Metric());
    EXPECT_EQ(zone.Text(), "0");
    EXPECT_TRUE(actions["actUniteSI"]->isChecked());
    units.SetUnitSystem(false);
    EXPECT_TRUE(actions["actUniteIP"]->isChecked());
    EXPECT_FALSE(actions["actUniteSI"]->isChecked());
    EXPECT_EQ(zone.Text(), "32");
    EXPECT_EQ(Title(1)->Get_ValueDouble(), Power);
}

TEST_F(UnitSwitchTest, TheRefrigerationEditorsFollowTheSwitchWhileTheyExist)
{
    TfrmRfgCondenseur condenser;
    // Held by pointer so that the test can destroy it while the switch still has it registered.
    auto evaporator = std::make_unique<TfrmRfgEvaporateur>();
    QWidget notAnEditor;
    const auto suffix = [&condenser] {
        return condenser.findChild<QDoubleSpinBox*>(QStringLiteral("edCapaciteNominale"))->suffix().trimmed();
    };
    // Every unit row of the two editors has its field there.
    int rows = 0;
    for (const TOrvRfgUnitRow& row : RfgUnitRows())
        rows += row.Editor == u"TfrmRfgCondenseur" || row.Editor == u"TfrmRfgEvaporateur";
    // The plain widget adds neither a row here nor a view to the count below.
    EXPECT_EQ(SetupRfgUnitEditors(units, {&condenser, evaporator.get(), &notAnEditor}), rows);
    EXPECT_EQ(units.UnitViewCount(), 2);
    EXPECT_FALSE(condenser.Metric());
    EXPECT_EQ(suffix(), "Btu/h");

    units.SIUnitsACTExecute();
    EXPECT_TRUE(condenser.Metric());
    EXPECT_TRUE(evaporator->Metric());
    EXPECT_EQ(suffix(), "kW");

    // An editor gone is passed over; one registered while metric shows
    // metric at once.
    evaporator.reset();
    units.SIUnitsACTExecute();
    EXPECT_FALSE(condenser.Metric());
    units.SetUnitSystem(true);
    TfrmRfgEvaporateur late;
    SetupRfgUnitEditors(units, {&late});
    EXPECT_TRUE(late.Metric());
    units.SetUnitSystem(false);
}

}  // namespace
