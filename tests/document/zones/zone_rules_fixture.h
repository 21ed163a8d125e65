#pragma once

#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

// Reference values that show what they were asked: an insulation is
// province × 1000 + region + main source / 10 (+ roof type / 100 for a
// roof) and a little below the next hundredth; a city's region is the
// city + 100. The cooking power keeps half the reference power, plus 1 for
// a proposed induction plate. The lighting model keeps the records it was
// given, makes each final split the present one plus the family's number
// and answers density / 2 + controlled share / 100 + regulation.
class TZoneRulesReference : public TOrvNullEngineServices
{
public:
    int GetQuebecRegion(int City) const override { return City + 100; }
    double GetRoofIsolation(int Province, int Region, int Source, int Roof) const override
    {
        return Province * 1000 + Region + Source / 10.0 + Roof / 100.0 + 0.004;
    }
    double GetWallIsolation(int Province, int Region, int Source) const override
    {
        return Province * 1000 + Region + Source / 10.0 + 0.004;
    }
    double GetComputedElectricalCookingPower(double Power, double, double, bool, bool, bool NewInduction,
                                             bool) const override
    {
        return Power / 2 + (NewInduction ? 1 : 0);
    }
    double GetComputedLightingDensity(TOrvInteriorLighting& Record, int Regulation, double Controlled,
                                      double Density) const override
    {
        for (std::size_t f = 0; f < Record.size(); ++f)
            for (std::size_t t = 0; t < 4; ++t)
                Record[f].FinalRepartition[t] = Record[f].InitialRepartition[t] + static_cast<double>(f);
        records.push_back(Record);
        return Density / 2 + Controlled / 100 + Regulation;
    }
    mutable std::vector<TOrvInteriorLighting> records;
};

// Two buildings alike, each with its study, the systems and the zone
// categories given (every category item written in full).
class ZoneRulesTest : public ::testing::Test
{
protected:
    ZoneRulesTest()
    {
        InstallZoneClasses();
        SetReferenceData(&reference);
        SetOrvDocumentHost(&host);
    }
    ~ZoneRulesTest() override
    {
        SetOrvDocumentHost(nullptr);
        SetReferenceData(nullptr);
        ResetZoneClasses();
    }

    static QString V(const char* Tag, double Number)
    {
        return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
            .arg(QLatin1String(Tag))
            .arg(Number, 0, 'g', 17);
    }
    static QString B(const char* Tag, bool Flag)
    {
        return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(Tag)).arg(Flag ? 1 : 0);
    }
    // A category of that Index and options holding these zones after its
    // template.
    static QString Category(int Index, const char* Options, const QString& Zones)
    {
        return QStringLiteral("<C><Index>%1</Index><Options>%2</Options><Data><DataItem/>%3</Data></C>")
            .arg(Index)
            .arg(QLatin1String(Options), Zones);
    }
    static QString Zone(const char* Id, const QString& Values = QString(), const char* System = "")
    {
        return QStringLiteral("<DataItem><Id>%1</Id><CVC>%2</CVC>%3</DataItem>")
            .arg(QLatin1String(Id), QLatin1String(System), Values);
    }
    static QString System(const char* Id, int Type)
    {
        return QStringLiteral("<DataItem><Id>%1</Id>%2</DataItem>")
            .arg(QLatin1String(Id), V("SystemType", Type));
    }

    void Load(const QString& Categories, const QString& Study = QString(), const QString& Systems = QString(),
              const QString& Proposed = QString())
    {
        const auto building = [&](const QString& categories) {
            return QStringLiteral("<VocationItem><Etude>%1</Etude><CVC><Data><DataItem/>%2</Data></CVC>"
                                  "<Zones><ZoneCategoryData><C/>%3</ZoneCategoryData></Zones></VocationItem>")
                .arg(Study, Systems, categories);
        };
        const QString text = QStringLiteral("<Root>") + building(Categories) +
                             building(Proposed.isNull() ? Categories : Proposed) + QStringLiteral("</Root>");
        document.LoadFromBytes(text.toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        for (int b = 0; b < 2; ++b)
            HvacSystemsOf(root->VocationItem()[b])->CheckAllCVCValues();
    }
    static QString NewStudy(bool New, int Station = 1, int Region = 4051)
    {
        return QStringLiteral("<New><Value>%1</Value></New><WeatherData><ValueDouble>%2</ValueDouble>"
                              "<PEBCValue>%3</PEBCValue></WeatherData>")
            .arg(New ? 1 : 0)
            .arg(Station)
            .arg(Region);
    }
    TXMLZone* Zone(const char* Id, int Building)
    {
        return ZoneCategoriesOf(root->VocationItem()[Building])->FindZoneById(QLatin1String(Id));
    }
    static double Number(TXMLElementVokelle* Element) { return Element->Get_ValueDouble(); }
    static bool Flag(TXMLElementVokelle* Element) { return Element->ValueAsBoolean(false); }

    TZoneRulesReference reference;
    THvacListsHost host;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};
