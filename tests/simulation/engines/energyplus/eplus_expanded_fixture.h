#pragma once

#include "eplus_systems_fixture.h"

#include "framework/base/string_list.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/building_space.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/eplus_expand_file.h"

#include <QFile>
#include <QTemporaryDir>

// A thermal space whose zone has a given name, as the expansion names the
// zone objects.
class TNamedZone : public TOrvCustomThermalSpace
{
public:
    explicit TNamedZone(const QString& Name) : FName(Name) {}
    QString GetTagSystems() const override { return FName; }
    QString GetTagLoads() const override { return FName; }

private:
    QString FName;
};

// The expanded inputs of the fixture folder, edited by EnergyPlus systems
// of the programme building, with the folder's library sections loaded.
class TEplusExpanded : public TEplusSystems
{
protected:
    TEplusExpanded()
    {
        EngineInputFile().AddLib(Lines(QStringLiteral("library.txt")), QStringLiteral("EP."));
    }

    static QString Path(const QString& Name)
    {
        return QStringLiteral(ORV_TEST_FIXTURES "/simulation/eplus/expanded/") + Name;
    }
    static TStringList Lines(const QString& Name)
    {
        TStringList lines;
        QFile file(Path(Name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name.toStdString();
        lines.SetText(QString::fromUtf8(file.readAll()));
        return lines;
    }
    // A system of a type with its kinds, serving a new space.
    TOrvEplusHvacSystem& NewSystem(TOrvHvacSystemType Type,
                                   TOrvHvacSystemType SubType = TOrvHvacSystemType::sys4)
    {
        auto& system = dynamic_cast<TOrvEplusHvacSystem&>(*Building().NewHvac(Type, SubType, false));
        system.SetKindFlags();
        TOrvCustomBuildingSpace* space = Building().NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        system.BuildingSpaces().Add(space);
        space->SetHVAC(&system);
        return system;
    }
    TOrvCustomThermalSpace& AddZone(TOrvHvacCustomSystem& System, const QString& Name)
    {
        auto zone = std::make_unique<TNamedZone>(Name);
        TOrvCustomThermalSpace* made = zone.get();
        Building().ThermalSpaces().Add(std::move(zone));
        System.ThermalSpaces().Add(made);
        return *made;
    }
    // The input file as the edits leave it, saved and read back.
    TStringList Saved(TOrvEplusExpandFile& File) const
    {
        const QString name = Folder.filePath(QStringLiteral("in.idf"));
        File.SetFileName(name);
        File.Save();
        TStringList lines;
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        lines.SetText(QString::fromLatin1(file.readAll()));
        return lines;
    }
    // The fixture's input edited by the system.
    TStringList Edited(const QString& Case, TOrvEplusHvacSystem& System) const
    {
        TOrvEplusExpandFile file(&Calculation(), Lines(Case + QStringLiteral(".idf")));
        System.ExecuteExpanded(file);
        return Saved(file);
    }
    static QStringList Golden(const QString& Case)
    {
        return Lines(Case + QStringLiteral(".golden.idf")).Lines();
    }

    QTemporaryDir Folder;
};
