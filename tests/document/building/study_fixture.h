/*
 * Gives the study tests a document with two buildings and full control over the answers it gets
 * from outside. The constructor installs the host and the reference data globally, Load parses the
 * two study bodies and points root, refStudy and propStudy into the new document, and the
 * destructor takes the globals away again. Num and Txt build the XML for Load, and Stored reads
 * back what a node really holds.
 */
#pragma once

// Two buildings whose studies are read from XML, a host answering every
// list and reference data with answers set by the test.
#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "support/every_list_host.h"

#include <QString>

#include <gtest/gtest.h>

// Every other lookup fails, as the null services' do.
class TStudyReferenceData : public TOrvNullEngineServices
{
public:
    // The lookups are const, so the arguments they record are kept in mutable members.
    int GetQuebecRegion(int ReferenceCity) const override
    {
        LastCity = ReferenceCity;
        return Region;
    }
    double GetRoofIsolation(int Province, int Region, int, int RoofType) const override
    {
        LastProvince = Province;
        // Region is the parameter here and hides the member of the same name, which answers
        // GetQuebecRegion.
        LastRegion = Region;
        LastRoofType = RoofType;
        return Roof;
    }
    double GetWallIsolation(int Province, int Region, int) const override
    {
        LastProvince = Province;
        LastRegion = Region;
        return Wall;
    }
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject, TOrvHeatingSource Source) const override
    {
        LastProjectType = TypeOfProject;
        LastSource = Source;
        return Efficiency;
    }
    // The same ratio R for every rank pair.
    double GetComputedExteriorLightingPower(int OldType, int NewType, double Pct, double Power) const override
    {
        // With R = 0.4 and 50 % the factor is 0.8. A falling rank divides by it, a rising rank
        // multiplies, and a factor of 0 is answered with -1 because there is no quotient.
        const double a = 1 - LightingRatio * Pct / 100;
        if (OldType > NewType)
            return a == 0 ? -1 : Power / a;
        return OldType < NewType ? Power * a : Power;
    }

    // -1 is the answer of a failed lookup, so a test that sets nothing runs without defaults.
    double Efficiency = -1;
    double Roof = -1;
    double Wall = -1;
    int Region = 2;
    double LightingRatio = 0.4;
    // Until a lookup is made these keep their starting values, which lets a test prove that it was
    // not made.
    mutable int LastCity = -1;
    mutable int LastProvince = -1;
    mutable int LastRegion = -1;
    mutable int LastRoofType = -1;
    mutable TOrvProjectType LastProjectType = TOrvProjectType::ptUndefined;
    mutable TOrvHeatingSource LastSource = TOrvHeatingSource::hsNone;
};

// <Tag><ValueDouble>n</ValueDouble></Tag>
inline QString Num(const char* Tag, double Number)
{
    // The number is written with at most six significant digits, so a longer one would reach the
    // study rounded.
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(Tag)).arg(Number);
}
// <Tag><Value>t</Value></Tag>
inline QString Txt(const char* Tag, const QString& Text)
{
    // The text goes in unescaped and must not hold XML markup characters.
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(Tag), Text);
}

class StudyFixture : public ::testing::Test
{
protected:
    StudyFixture()
    {
        SetOrvDocumentHost(&host);
        SetReferenceData(&data);
    }
    ~StudyFixture() override
    {
        // Both are reset before the members they point to are destroyed.
        SetReferenceData(nullptr);
        SetOrvDocumentHost(nullptr);
    }

    // The reference and proposed studies of a new root.
    void Load(const QString& ReferenceStudy, const QString& ProposedStudy = QString())
    {
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude>%1</Etude></VocationItem>"
                                              "<VocationItem><Etude>%2</Etude></VocationItem></Root>")
                                   .arg(ReferenceStudy, ProposedStudy)
                                   .toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // The pointers belong to the document just loaded, so an element fetched before an earlier
        // Load must be fetched again.
        refStudy = root->VocationItem()[0]->Get_Etude();
        propStudy = root->VocationItem()[1]->Get_Etude();
    }
    static QString Stored(TXMLNode* Element, QStringView Child = u"ValueDouble")
    {
        const TXMLNode* child = Element->FindChildNode(Child);
        return child ? child->Text() : QStringLiteral("<none>");
    }

    TEveryListHost host;
    TStudyReferenceData data;
    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
    TXMLEtudeContainer* refStudy = nullptr;
    TXMLEtudeContainer* propStudy = nullptr;
};
