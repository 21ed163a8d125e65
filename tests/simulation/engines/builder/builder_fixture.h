#pragma once

#include "builder_environment.h"
#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_routines.h"
#include "framework/logging/log_texts.h"
#include "framework/logging/log_window.h"
#include "simulation/engines/builder/build_environment.h"
#include "simulation/engines/builder/engine_project_builder.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace builder_test
{

// A value element as the document stores it.
inline QString V(const char* Tag, const QString& Value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(Tag), Value);
}
inline QString V(const char* Tag, int Value)
{
    return V(Tag, QString::number(Value));
}
// A number (a date: its day number) as the document stores it.
inline QString D(const char* Tag, double Value)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(Tag)).arg(Value, 0, 'g', 17);
}

// A project document of two building descriptions whose study records
// hold `Study`, and a simulated-building record holding `Dovra`. The study
// heats its water with electricity and lights its outside with mercury
// vapour unless `Study` says otherwise (its own elements come first). The
// water loops' set points are within every engine's bounds and their
// cooling towers of no particular type, so that the plant adds no message.
inline QByteArray Document(const QString& Study, const QString& Dovra)
{
    const QString study = Study + V("DHWEnergy", 1001) + V("ExtLightingType", 1);
    const QString tower =
        QStringLiteral("<CoolingTower>") + V("TypeOf", 1662) + QStringLiteral("</CoolingTower>");
    const QString loops = QStringLiteral("<HotWaterLoop>") + D("SetPoint", 180) +
                          QStringLiteral("</HotWaterLoop><ChilledWaterLoop>") + D("SetPoint", 44) + tower +
                          QStringLiteral("</ChilledWaterLoop><HPWaterLoop>") + tower +
                          QStringLiteral("</HPWaterLoop>");
    const QString vocation =
        QStringLiteral("<VocationItem><Index>1</Index><Etude>%1</Etude>%2</VocationItem>").arg(study, loops);
    return (QStringLiteral("<Root>") + vocation + vocation + QStringLiteral("<Project><Dovra>") + Dovra +
            QStringLiteral("</Dovra></Project></Root>"))
        .toUtf8();
}

// Engine folders in a temporary folder (each with its weather folder),
// tiny libraries, the document's classes and the engine classes, and a log
// that records the build's groups.
class BuilderTest : public testing::Test
{
protected:
    BuilderTest()
    {
        InstallSimulationServices();
        InstallProgrammeClasses();
        SetUpBuildEnvironment(Environment, Folder.path());
        Environment.ShowInformation = [this](const QString& Text) { Shown.push_back(Text); };
        Environment.ReadRessource = [this, read = Environment.ReadRessource](
                                        QByteArray& Stream, const QString& Name, const QString& Kind) {
            ++LibrariesRead;
            read(Stream, Name, Kind);
        };
        Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
        Log.SetActive(true);
        SetDefaultLogComponent(&Log);
    }
    ~BuilderTest() override
    {
        SetDefaultLogComponent(nullptr);
        ResetProgrammeClasses();
    }

    TXMLVocationContainer& Load(const QByteArray& Bytes)
    {
        Doc.LoadFromBytes(Bytes);
        return *Doc.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }

    std::unique_ptr<TOrvProject> Build(const QByteArray& Bytes, TOrvRuleTypes Rules)
    {
        return BuildEngineProject(Load(Bytes), {}, Rules, Environment);
    }

    // The texts of the log's top groups, in order.
    std::vector<QString> LogGroups() const
    {
        std::vector<QString> texts;
        if (Log.LogWindow() != nullptr)
            for (const auto& child : Log.LogWindow()->Root().Children())
                texts.push_back(child->Text(TKestoLogTreeColumn::colMsg));
        return texts;
    }

    test_support::TResetAtExit Reset{test_support::kEngineFactories,
                                     {"simulation input files", "simulation variable files",
                                      "simulation look-up types", "model builder state",
                                      "default log component", "engine libraries loaded"}};
    QTemporaryDir Folder;
    TOrvBuildEnvironment Environment;
    int LibrariesRead = 0;
    std::vector<QString> Shown;
    TKestoAdvLogWindowComp Log;
    TXMLDocument Doc;
};

}  // namespace builder_test
