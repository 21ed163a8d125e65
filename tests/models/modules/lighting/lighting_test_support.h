#pragma once

#include "framework/base/format_settings.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/lighting/lighting_project.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The small sound database: lamp types 1 and 2, categories 1 ("4 pi") and 2,
// luminaires 10 (1/1), 20 (2/1) and 30 (2/2), scenarios 100 (10 -> 20, one
// for one), 200 (10 -> 30, rearrangement, also new construction), 300
// (10 -> 20, regulation, interior and exterior) and 400 (30 -> 20, exit
// signs), the six
// measures with IDs 1 to 6 and costs 10 to 60, and the codes of keys -1,
// 100, 101, 102, 103, 105 and 1 -> 2.
inline QString TestLightingDatabaseText()
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/models/lighting/lighting_database.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The test database with Before replaced by After; the replaced text must be there.
inline QString TestLightingDatabaseWith(const QString& Before, const QString& After)
{
    QString text = TestLightingDatabaseText();
    EXPECT_TRUE(text.contains(Before)) << Before.toStdString();
    return text.replace(Before, After);
}

// The lighting part of a test library: rate 50 $/h, strings "L0" to "L18",
// and the database given.
inline QString TestLightingLibraryText(const QString& Database)
{
    QString strings;
    for (int i = 0; i <= 18; ++i)
        strings += QStringLiteral("L%1\n").arg(i);
    return QStringLiteral("{==MAIN.varlib==}\n"
                          "[==V.FINAID==]\n"
                          "AFKWH=0.10\nAFRAT=50|50\nAFMIN=1000\nAFMAX=100000\nKWHMIN=10000\n"
                          "{==ECL.varlib==}\n"
                          "[==V.PROJ==]\n"
                          "THINST=50\nkWHMIN=20000\nAFRAT=40|20\nAFMIN=500\nAFKWH=0.2\n"
                          "[==S.STRG==]\n") +
           strings + QStringLiteral("[==DB.XML==]\n") + Database;
}

// A zone of that kind working 12 months on that many shifts, 1000 ft², whose
// lists lead to the scenario asked (the zone stays without one when they do
// not), with that many lamps in luminaires of 2 at that height on both lines.
inline TOrvEclZone* LightingZone(TOrvEclProject& project, int Scenario,
                                 TOrveclZoneType Kind = TOrveclZoneType::ecztInterior, int Lamps = 20,
                                 double Height = 10, bool IsNew = false, int Shifts = 1)
{
    TOrvEclZone* zone = project.NewZone();
    zone->SetTypeOf(Kind);
    zone->SetIsNew(IsNew);
    zone->SetArea(1000);
    zone->Periods().GetItem(0)->SetNumberOfMonths(12);
    zone->Periods().GetItem(0)->SetNumberOfShifts(Shifts);
    zone->UpdateList();
    for (int i = 0;
         zone->ScenarioID() != Scenario && i < zone->ScenarioList().GetListCount(TOrveclListType::ecliAction);
         ++i)
        zone->UpdateList(TOrveclListType::ecliAction, i);
    for (TOrvEclLuminaire* line : {&zone->LumiBefore(), &zone->LumiAfter()}) {
        line->SetNumberOfLamps(Lamps);
        line->SetNumberOfLampsPerLuminaire(2);
        line->SetInstallationHeight(Height);
    }
    zone->Execute();
    return zone;
}

// An interior zone retrofitted by scenario 100 (type un 4 pi -> type deux
// 4 pi, one for one), working 2600 h.
inline TOrvEclZone* LightingInteriorZone(TOrvEclProject& project, int Lamps = 20, double Height = 10)
{
    return LightingZone(project, 100, TOrveclZoneType::ecztInterior, Lamps, Height);
}

// The lighting model installed with the test library for the test, and a
// main project; everything is put back afterwards.
class TLightingModelTest : public testing::Test
{
protected:
    explicit TLightingModelTest(const QString& Database = TestLightingDatabaseText())
    {
        InstallLightingModel();
        PmeLibrary().InitLibText(TestLightingLibraryText(Database));
    }
    ~TLightingModelTest() override
    {
        Main.Clear();
        UninstallLightingModel();
        PmeLibrary().Clear();
    }

    TOrvEclProject& NewLightingProject()
    {
        return dynamic_cast<TOrvEclProject&>(*Main.NewProject(TOrvPmeProjectType::pptEclairage));
    }

    TUserFormatSettingsScope FrenchNumbers{FrenchUserFormatSettings()};
    TOrvPmeMainProject Main;
};
