// Expanded inputs the edits must survive: objects named twice, objects on
// one line, and a flood of objects.
#include "eplus_expanded_fixture.h"

#include <QRegularExpression>

namespace
{

class EplusHostileExpanded : public TEplusExpanded
{
protected:
    static TStringList Hostile(const char* Name)
    {
        TStringList lines;
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/hostile/eplus/") + QLatin1String(Name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
        lines.SetText(QString::fromUtf8(file.readAll()));
        return lines;
    }
    // A VAV system with return air, recovery and a 10 kW coil.
    TOrvEplusHvacSystem& Vav()
    {
        TOrvEplusHvacSystem& system = NewSystem(TOrvHvacSystemType::sys9);
        AddZone(system, QStringLiteral("ZN-1"));
        system.HeatingSystem().SetCoilCapacity(34121.4163312794);
        system.VentilationSystem().ReturnAirSystem().SetEnabled(true);
        system.VentilationSystem().RecoverySystem().SetEnabled(true);
        system.VentilationSystem().RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
        return system;
    }
};

TEST_F(EplusHostileExpanded, OfTwoObjectsOfOneNameTheFirstIsEdited)
{
    TOrvEplusExpandFile file(&Calculation(), Hostile("expanded_duplicate_names.idf"));
    Vav().ExecuteExpanded(file);
    const QStringList edited = Saved(file).Lines();
    const QString capacity = QStringLiteral("!- Rated Capacity");
    const QStringList capacities = edited.filter(capacity);
    ASSERT_EQ(capacities.size(), 2);
    EXPECT_TRUE(capacities.at(0).startsWith(QStringLiteral("10000,")));
    EXPECT_TRUE(capacities.at(1).startsWith(QStringLiteral("autosize,")));
    // One return fan, one recovery.
    EXPECT_EQ(edited.filter(QRegularExpression(QStringLiteral("^SYST-1 Return Fan, +!- Name$"))).size(), 1);
}

TEST_F(EplusHostileExpanded, ObjectsOnOneLineAreFoundByTheirClassOnlyAndPassedOver)
{
    const TStringList input = Hostile("expanded_one_line_objects.idf");
    TOrvEplusExpandFile file(&Calculation(), input);
    Vav().ExecuteExpanded(file);
    // Nothing is named, so nothing is edited or added.
    EXPECT_EQ(Saved(file).Lines(), input.Lines());
}

TEST_F(EplusHostileExpanded, AFloodOfObjectsIsPassedOver)
{
    QStringList lines{QStringLiteral("Version,9.0;")};
    for (int i = 0; i < 200000; ++i)
        lines << QStringLiteral("Zone,") << QStringLiteral("ZN-%1, !- Name").arg(i) << QStringLiteral("0;   !- X");
    TOrvEplusExpandFile file(&Calculation(), TStringList(lines));
    ASSERT_EQ(file.NbBlocks(), 200001);
    Vav().ExecuteExpanded(file);
    // The zone named as the system's is not of the classes the edits address.
    EXPECT_EQ(Saved(file).Count(), lines.size());
}

}  // namespace
