#pragma once

#include "document/building/building_sections.h"
#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <QString>
#include <QStringView>

// The zones, HVAC systems, boiler and chiller groups and plenums of a
// building description, as far as the building and its study use them.
// Every named value of an item is a value element.

class TXMLValueRecord : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override
    {
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    }
    // The "Id" text that matches items of the two buildings.
    QString Get_Id() { return ChildNode(u"Id")->Text(); }
};

// A "Data" list: every child is an item of class T; item 0 is the template.
template <class T> class TXMLItemList : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override { return &TXMLNodeFactoryOf<T>; }
    int Count() const { return static_cast<int>(ChildElements().size()); }
    // None outside the list.
    T* Get_Item(int Index) const
    {
        const std::vector<TXMLNode*> items = ChildElements();
        return Index >= 0 && Index < static_cast<int>(items.size())
                   ? As<T>(items[static_cast<std::size_t>(Index)])
                   : nullptr;
    }
};

class TXMLZone : public TXMLValueRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionZone(this, Building); }
};
using TXMLZoneData = TXMLItemList<TXMLZone>;

// A zone category: its zones and option keywords.
class TXMLZoneContainer : public TXMLNode
{
public:
#define TXMLZONECONTAINER_CHILDREN(X)                                                                        \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Text, DisplayNameEn, void)                                                                             \
    X(Integer, MinOccurs, void)                                                                              \
    X(Integer, MaxOccurs, void)                                                                              \
    X(Text, Options, void)                                                                                   \
    X(List, Data, TXMLZoneData)
    ORV_XML_CHILDREN(TXMLZoneContainer, TXMLZONECONTAINER_CHILDREN)

    // The keyword stands among the options (case-insensitive, separated by
    // spaces, commas or semicolons).
    bool HasOption(QStringView Keyword);
};

class TXMLZoneCategoryDataContainer : public TXMLItemList<TXMLZoneContainer>
{
public:
    TXMLZoneContainer* FindByIndex(int Index) const;
    // Over categories and zones from index 1.
    TXMLZone* FindById(const QString& Id) const;
    // The "ZonesArea" of every zone, in ft².
    double TotalArea() const;
};

class TXMLZoneCategoryContainer : public IXMLZoneCategoryContainer
{
public:
#define TXMLZONECATEGORYCONTAINER_CHILDREN(X) X(List, ZoneCategoryData, TXMLZoneCategoryDataContainer)
    ORV_XML_CHILDREN(TXMLZoneCategoryContainer, TXMLZONECATEGORYCONTAINER_CHILDREN)

    bool HasExploitationOption(TXMLNode* Category) override;
    bool IsNewAirChanged(TXMLNode* Zone) override;
};

class TXMLPlenum : public TXMLValueRecord
{};
class TXMLPlenumContainer : public IXMLPlenumContainer
{
public:
#define TXMLPLENUMCONTAINER_CHILDREN(X) X(List, Data, TXMLItemList<TXMLPlenum>)
    ORV_XML_CHILDREN(TXMLPlenumContainer, TXMLPLENUMCONTAINER_CHILDREN)
};

class TXMLCVC : public TXMLValueRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionCVC(this, Building); }
};
using TXMLCVCData = TXMLItemList<TXMLCVC>;
class TXMLCVCContainer : public IXMLCVCContainer
{
public:
#define TXMLCVCCONTAINER_CHILDREN(X) X(List, Data, TXMLCVCData)
    ORV_XML_CHILDREN(TXMLCVCContainer, TXMLCVCCONTAINER_CHILDREN)
};

class TXMLChaudiere : public TXMLValueRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionChaudiere(this, Building); }
};
using TXMLChaudiereDataContainer = TXMLItemList<TXMLChaudiere>;
class TXMLChaudiereContainer : public IXMLChaudiereContainer
{
public:
#define TXMLCHAUDIERECONTAINER_CHILDREN(X)                                                                   \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(Integer, MaxOccurs, void)                                                                              \
    X(List, Data, TXMLChaudiereDataContainer)
    ORV_XML_CHILDREN(TXMLChaudiereContainer, TXMLCHAUDIERECONTAINER_CHILDREN)
};

class TXMLRefroidisseur : public TXMLValueRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionRefroidisseur(this, Building);
    }
};
class TXMLRefroidisseurDataContainer : public TXMLItemList<TXMLRefroidisseur>
{
public:
    // Groups with chillers, the template included.
    int CountWithChillers() const;
};
class TXMLRefroidisseurContainer : public IXMLRefroidisseurContainer
{
public:
#define TXMLREFROIDISSEURCONTAINER_CHILDREN(X) X(List, Data, TXMLRefroidisseurDataContainer)
    ORV_XML_CHILDREN(TXMLRefroidisseurContainer, TXMLREFROIDISSEURCONTAINER_CHILDREN)
};

// The building sections become the classes above; ResetZoneClasses puts
// the plain sections back.
void InstallZoneClasses();
void ResetZoneClasses();
