// The console program calculating the authored building with the engine
// its settings name: EnergyPlus and DOE-2.2 against their stand-ins.
#include "console_program_fixture.h"

namespace
{

using namespace console_program;

class ConsoleEnergyPlus : public ConsoleProgram
{
protected:
    ConsoleEnergyPlus()
    {
        WriteSettings(QStringLiteral("CurrentCalculation=EPLUS\n"));
        // EnergyPlus refuses the tower's free cooling: the copy has none.
        QFile file(Project());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        text.replace("<FreeCooling><Value>1</Value></FreeCooling>", "<FreeCooling><Value>0</Value></FreeCooling>");
        Write(Project(), text);
    }
    // The work files of an engine folder.
    QStringList WorkFiles(const char* Folder) const
    {
        return QDir(Path(QLatin1String(Folder)))
            .entryList({QStringLiteral("AutoSize*"), QStringLiteral("Moteur*")}, QDir::Files);
    }
};

TEST_F(ConsoleEnergyPlus, TheSettingsEngineRunsOnTheBuildingsZonesAndLighting)
{
    // The EnergyPlus run option of the program folder keeps the engine's
    // files.
    Write(Path("prog/fEPLUSERAS0"), "");
    EXPECT_EQ(Run({Project()}), 0) << Output.toStdString() << Warnings(Saved()).toStdString();
    ExpectSucceededRunOutput(Output);
    EXPECT_TRUE(WorkFiles("engine").isEmpty()) << WorkFiles("engine").join(u' ').toStdString();
    // The reference and both proposed buildings run, each leaving its meters.
    const QStringList meters = QDir(Path("eplus")).entryList({QStringLiteral("Moteur*Meter.csv")}, QDir::Files);
    ASSERT_EQ(meters.size(), 3) << WorkFiles("eplus").join(u' ').toStdString();
    // The stand-in's lighting: the four conditioned zones of 500, 400, 300
    // and 250 ft² (134.709408 m²) at the density of 1 written for their
    // lights, over the year's run period: January's 744 and February's 672
    // hours, in joules.
    const double area = 1450 * 0.09290304;
    const struct
    {
        int Line;
        const char* Month;
        int Hours;
    } months[] = {{1, "January", 744}, {2, "February", 672}, {12, "December", 744}};
    for (const QString& meter : meters) {
        QFile file(Path("eplus/") + meter);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 13) << meter.toStdString();
        for (const auto& m : months) {
            const QStringList fields = lines[m.Line].split(u',');
            ASSERT_EQ(fields.size(), 3) << lines[m.Line].toStdString();
            EXPECT_EQ(fields[0], QLatin1String(m.Month));
            EXPECT_NEAR(fields[1].toDouble(), area * m.Hours * 3600, 0.1) << m.Month;
            EXPECT_EQ(fields[2], fields[1]) << m.Month;
        }
    }
}

TEST_F(ConsoleEnergyPlus, AFatalEngineErrorFailsTheRunWithItsWarning)
{
    Write(Path("eplus/standin.ini"), "fatal\n");
    EXPECT_EQ(Run({Project()}), 1) << Output.toStdString();
    EXPECT_TRUE(Output.contains(QStringLiteral("erreurlors de la simulation!\n"))) << Output.toStdString();
    TXMLVocationContainer& root = Saved();
    const QString warnings = Warnings(root);
    EXPECT_TRUE(warnings.contains(QStringLiteral("La simulation s'est arrêtée : ")) &&
                warnings.contains(QStringLiteral(" : 777")))
        << warnings.toStdString();
    EXPECT_FALSE(root.VocationItem().GetItem(0)->Get_SimOk());
    // The engine's work files are gone after the failed run.
    EXPECT_TRUE(WorkFiles("eplus").isEmpty()) << WorkFiles("eplus").join(u' ').toStdString();
}

class ConsoleDoe22 : public ConsoleProgram
{
protected:
    ConsoleDoe22() { WriteSettings(QStringLiteral("CurrentCalculation=DOE22\n")); }
};

TEST_F(ConsoleDoe22, TheSettingsEngineCalculatesTheBuildingWithTheShippedLibraries)
{
    // The DOE-2.2 run option of the program folder keeps the engine's
    // inputs.
    Write(Path("prog/fDOE22ERAS0"), "");
    const int status = Run({Project()});
    TXMLVocationContainer& root = Saved();
    ASSERT_EQ(status, 0) << Output.toStdString() << Errors.toStdString() << Warnings(root).toStdString();
    ExpectSucceededRunOutput(Output);
    // Every input the shipped library expanded is whole: no key or section
    // left unknown.
    const QStringList inputs = QDir(Path("doe22")).entryList({QStringLiteral("*.inp")}, QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& name : inputs) {
        QFile file(Path("doe22/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.contains(QStringLiteral("???"))) << name.toStdString() << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\nEND ..")) && text.contains(QStringLiteral(" = SYSTEM ")))
            << name.toStdString();
    }
}

}  // namespace
