// The one input of a small DOE-2.2 building in geometry mode — its LOADS
// part with the floor and the spaces' polygons, then the plant, the system
// and the report block appended — over a marker library, against an
// authored golden text.
#include "doe22_fixture.h"

#include "simulation/model/building_space.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/golden_text.h"
#include "simulation/model/thermal_space.h"

#include <QTemporaryDir>

namespace
{

const QString Folder = QStringLiteral(ORV_TEST_FIXTURES "/simulation/doe22/");

class Doe22OneInputGolden : public TDoe22Calculation
{
protected:
    Doe22OneInputGolden()
    {
        Project->SetPathRES(TOrvCalculationType::ctDOE22, Results.path() + u'/');
        Project->SetNoSimulation(true);
        Project->SetOnBuildingError(
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            });
    }

    QTemporaryDir Results;
    QStringList Messages;
};

TEST_F(Doe22OneInputGolden, TheTwoZoneBuildingInGeometryModeWritesItsWholeInput)
{
    Library(GoldenLines(Folder + QStringLiteral("marker_library.txt")));
    TOrvDoe22Building& building = Bind();
    building.LoadGeometryFile(Folder + QStringLiteral("two_zones.inp"));
    // An office and a workshop of 400 ft² each, lit at 1 and 2 W/ft², both
    // served by one packaged variable-volume system.
    const struct
    {
        const char* Name;
        double Lighting;
    } spaces[] = {{"Bureau", 1}, {"Atelier", 2}};
    for (const auto& s : spaces) {
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetName(QLatin1String(s.Name));
        space->SetZoneArea(400);
        space->ElectricalLoad().LightingSpec().SetDensity(s.Lighting);
    }
    TOrvHvacCustomSystem* system = building.NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true);
    // The system takes its spaces through the geometry, then the spaces
    // get their thermal spaces, which join the system's.
    for (int i = 0; i < building.BuildingSpaces().Count(); ++i)
        system->AddSpace(i);
    for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
        space->NewThermalSpace()->SetArea(400);
    building.ExecuteLoads();
    building.WriteInput(true, true);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(SameLines(GoldenLines(Folder + QStringLiteral("two_zones_input.txt")), Output()))
        << Output().join(u'\n').toStdString();
}

}  // namespace
