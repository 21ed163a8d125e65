#pragma once

#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"
#include "document/programme/warnings.h"
#include "framework/base/format_settings.h"

#include <QString>

#include <gtest/gtest.h>

// Zones whose envelope figures a test sets, standing in for the zone layer.
class TFakeZoneFigures : public IXMLZoneCategoryContainer
{
public:
    static inline double TotalArea = 0;
    static inline double RoofToGround = 0;
    static inline double North = 0, East = 0, South = 0, West = 0;

    static void Clear() { TotalArea = RoofToGround = North = East = South = West = 0; }
    double GetTotalZoneArea() override { return TotalArea; }
    double GetRoofToGroundRatio() override { return RoofToGround; }
    double GetNorthSouthWallRatio() override { return South > 0 ? North / South : 0; }
    double GetEastWestWallRatio() override { return West > 0 ? East / West : 0; }
    void GetWallAreas(double& N, double& E, double& S, double& W) override
    {
        N = North;
        E = East;
        S = South;
        W = West;
    }
};

// A value element holding a number (and its text, for the Boolean and text readers).
inline QString ValueXml(const QString& Tag, const QString& Value)
{
    return QStringLiteral("<%1><Value>%2</Value><ValueDouble>%2</ValueDouble></%1>").arg(Tag, Value);
}
inline QString ValueXml(const QString& Tag, double Value)
{
    return ValueXml(Tag, QString::number(Value, 'g', 15));
}

// One template: its ID, reference value, tolerance, description and more children.
inline QString TemplateXml(int ID, double Value = 0, double Difference = 0, const QString& Extra = QString())
{
    return QStringLiteral("<PrevalidationTemplate><ID>%1</ID><Name>Check %1</Name><Description>Desc %1"
                          "</Description><Solution>Sol %1</Solution><MessageType>2</MessageType>"
                          "<Location>Loc %1</Location><Value>%2</Value><Difference>%3</Difference>%4"
                          "</PrevalidationTemplate>")
        .arg(ID)
        .arg(Value)
        .arg(Difference)
        .arg(Extra);
}

// Billing periods of one fuel, each {days, quantity}.
inline QString HistoryXml(const QString& Tag, std::initializer_list<std::pair<int, double>> Periods)
{
    QString items;
    for (const auto& [days, quantity] : Periods)
        items += QStringLiteral("<DataItem>") + ValueXml(QStringLiteral("DayCount"), days) +
                 ValueXml(QStringLiteral("Quantity"), quantity) + QStringLiteral("</DataItem>");
    return QStringLiteral("<%1>%2</%1>").arg(Tag, items);
}

class PrevalidationTest : public ::testing::Test
{
protected:
    PrevalidationTest()
    {
        InstallProgrammeClasses();
        IXMLZoneCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TFakeZoneFigures>;
        TFakeZoneFigures::Clear();
    }
    ~PrevalidationTest() override
    {
        IXMLZoneCategoryContainer::InstalledClass = nullptr;
        TFakeZoneFigures::Clear();
        ResetProgrammeClasses();
    }

    // The template document's checks.
    TXMLPrevalidationTemplates* Templates(const QString& Body)
    {
        templateDocument.LoadFromBytes(
            QStringLiteral("<Root><PrevalidationTemplates>%1</PrevalidationTemplates></Root>")
                .arg(Body)
                .toUtf8());
        auto* root = templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return TXMLNode::As<TXMLPrevalidationTemplates>(root->Get_PrevalidationTemplates());
    }

    // A project whose reference building holds zones, a study of `Study`
    // and `Building`; `Root` goes beside the buildings. Answers its items.
    TXMLPrevalidationItems* Project(const QString& Study = QString(), const QString& Building = QString(),
                                    const QString& Root = QString())
    {
        projectDocument.LoadFromBytes(
            QStringLiteral("<Root><Version>2.0</Version><VocationItem><Zones/><Etude>%1"
                           "</Etude>%2</VocationItem><VocationItem/>%3</Root>")
                .arg(Study, Building, Root)
                .toUtf8());
        root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return TXMLNode::As<TXMLPrevalidationItems>(root->Get_PrevalidationItems());
    }

    // Runs the checks of `Body` on the project and answers the item of ID.
    TXMLPrevalidationItem& Run(const QString& Body, TXMLPrevalidationItems* Items, int ID)
    {
        Templates(Body)->Prevalidate(Items);
        return Items->ItemByID(ID);
    }

    TXMLDocument templateDocument;
    TXMLDocument projectDocument;
    TXMLVocationContainer* root = nullptr;
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
};
