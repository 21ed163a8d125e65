#pragma once

#include "builder_fixture.h"

#include "document/core/build_error_hook.h"
#include "document/zones/zone_sections.h"
#include "framework/base/format_settings.h"
#include "framework/logging/log_node.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/model/support/plant_building.h"

namespace plant_test
{

using builder_test::V;

// A choice as the document stores it: its caption and its identifier.
inline QString C(const char* Tag, int Id, const QString& Caption = QStringLiteral("choix"))
{
    return QStringLiteral("<%1><Value>%2</Value><ValueDouble>%3</ValueDouble></%1>")
        .arg(QLatin1String(Tag), Caption)
        .arg(Id);
}
inline QString N(const char* Tag, double Value)
{
    return builder_test::D(Tag, Value);
}
// A group list ("Chaudiere" or "Refroidisseur") of an empty template and
// the items given.
inline QString Groups(const char* Tag, const QStringList& Items)
{
    QString items = QStringLiteral("<DataItem/>");
    for (const QString& item : Items)
        items += QStringLiteral("<DataItem>") + item + QStringLiteral("</DataItem>");
    return QStringLiteral("<%1><Data>%2</Data></%1>").arg(QLatin1String(Tag), items);
}
// Zones whose heat pumps run on the mixed loop, and the study that makes
// that loop geothermal: the building then has geothermal heat pumps.
inline QString GeothermalHeatPumps()
{
    return QStringLiteral("<Etude>") + C("HeatPumpsType", 1630) +
           QStringLiteral("</Etude><Zones><ZoneCategoryData><ZoneCategoryDataItem/><ZoneCategoryDataItem>"
                          "<Data><DataItem/><DataItem>") +
           C("ZonesCVCTerminalHeatingType", 1442) +
           QStringLiteral("</DataItem></Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>");
}

// A loop's set point entered under an engine, the temperature the loop
// gets, the warnings and the log line.
struct TSetPointCase
{
    TOrvCalculationType Engine;
    double SetPoint;
    double Temperature;
    std::vector<int> Warnings;
    QString Line;
};

// A plant building (DOE-2 calculation, the engine of each step coming from
// the flags), a building description read from the text a test gives, the
// converters' errors going to the building, and a log in French numbers.
class PlantMappingTest : public PlantFixture
{
protected:
    PlantMappingTest()
    {
        InstallZoneClasses();
        Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
        Log.SetActive(true);
        SetDefaultLogComponent(&Log);
        ModelBuilderState().CurrentBuilding = &building;
        SetBuildErrorHook([this](int Code) { building.Errors().AddError(Code, {}, {}); });
    }
    ~PlantMappingTest() override
    {
        SetBuildErrorHook(nullptr);
        ModelBuilderState().CurrentBuilding = nullptr;
        SetDefaultLogComponent(nullptr);
        ResetZoneClasses();
    }

    TXMLVocation& Vocation(const QString& Content)
    {
        Doc.LoadFromBytes(
            (QStringLiteral("<Root><VocationItem>") + Content + QStringLiteral("</VocationItem></Root>"))
                .toUtf8());
        return *Doc.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem().GetItem(0);
    }
    TBuildFlags Flags(TOrvCalculationType Engine) const
    {
        TBuildFlags flags;
        flags.Engine = Engine;
        flags.NotDoe2 = Engine != TOrvCalculationType::ctDOE2;
        return flags;
    }

    static std::vector<int> Codes(const TOrvMsgValidationList& List)
    {
        std::vector<int> codes;
        for (int i = 0; i < List.Count(); ++i)
            codes.push_back(List.Code(i));
        return codes;
    }
    std::vector<int> Warnings() { return Codes(building.Warnings()); }
    std::vector<int> Errors() { return Codes(building.Errors()); }

    // The log as indented lines "caption = value", a group collapsed
    // marked "[-]".
    QString LogText() const
    {
        QString text;
        if (Log.LogWindow() != nullptr)
            for (const auto& child : Log.LogWindow()->Root().Children())
                AppendNode(*child, 0, text);
        return text;
    }
    // The log lines that start with Caption, without indentation.
    QStringList LogLines(const QString& Caption) const
    {
        QStringList lines;
        for (const QString& line : LogText().split(u'\n'))
            if (line.trimmed().startsWith(Caption))
                lines << line.trimmed();
        return lines;
    }

    TUserFormatSettingsScope French{FrenchUserFormatSettings()};
    test_support::TResetAtExit Reset{"model builder state", "default log component", "build error hook"};
    TKestoAdvLogWindowComp Log;
    TXMLDocument Doc;

private:
    static void AppendNode(const TKestoLogNode& Node, int Depth, QString& Text)
    {
        Text += QString(Depth * 2, u' ') + Node.Text(TKestoLogTreeColumn::colMsg);
        const QString value = Node.Text(TKestoLogTreeColumn::colValue);
        if (!value.isEmpty())
            Text += QStringLiteral(" = ") + value;
        if (!Node.Children().empty() && !Node.Expanded())
            Text += QStringLiteral(" [-]");
        Text += u'\n';
        for (const auto& child : Node.Children())
            AppendNode(*child, Depth + 1, Text);
    }
};

}  // namespace plant_test
