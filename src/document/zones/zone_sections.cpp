#include "document/zones/zone_sections.h"

#include <QRegularExpression>

namespace
{

TXMLElementVokelle* ValueOf(TXMLNode* Item, QStringView Tag)
{
    return dynamic_cast<TXMLElementVokelle*>(Item->ChildNode(Tag));
}

}  // namespace

bool TXMLZoneContainer::HasOption(QStringView Keyword)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    for (const QString& option : Get_Options().split(separators, Qt::SkipEmptyParts))
        if (QStringView(option).compare(Keyword, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TXMLZoneContainer* TXMLZoneCategoryDataContainer::FindByIndex(int Index) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Index() == Index)
            return Get_Item(i);
    return nullptr;
}

TXMLZone* TXMLZoneCategoryDataContainer::FindById(const QString& Id) const
{
    for (int c = 1; c < Count(); ++c) {
        TXMLZoneData* zones = Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z)
            if (zones->Get_Item(z)->Get_Id() == Id)
                return zones->Get_Item(z);
    }
    return nullptr;
}

double TXMLZoneCategoryDataContainer::TotalArea() const
{
    double area = 0;
    for (int c = 1; c < Count(); ++c) {
        TXMLZoneData* zones = Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z)
            area += ValueOf(zones->Get_Item(z), u"ZonesArea")->Get_ValueDouble();
    }
    return area;
}

bool TXMLZoneCategoryContainer::HasExploitationOption(TXMLNode* Category)
{
    auto* category = dynamic_cast<TXMLZoneContainer*>(Category);
    return category && category->HasOption(u"EXPLOITATION");
}

bool TXMLZoneCategoryContainer::IsNewAirChanged(TXMLNode* Zone)
{
    TXMLNode* data = Zone->ParentNode();
    if (!data || !HasExploitationOption(data->ParentNode()))
        return false;
    const double newAir = ValueOf(Zone, u"ZonesNewAir")->Get_ValueDouble();
    if (newAir != ValueOf(Zone, u"ZonesNewAirPerOccupant")->Get_ValueDouble())
        return true;
    return !ValueOf(Zone, u"ZonesNewAirIsPerOccupant")->ValueAsBoolean(false) &&
           newAir != ValueOf(Zone, u"ZonesNewAirPerSurface")->Get_ValueDouble();
}

int TXMLRefroidisseurDataContainer::CountWithChillers() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (ValueOf(Get_Item(i), u"ChillersNumber")->Get_ValueDouble() > 0)
            ++count;
    return count;
}

void InstallZoneClasses()
{
    IXMLZoneCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLZoneCategoryContainer>;
    IXMLPlenumContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLPlenumContainer>;
    IXMLCVCContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLCVCContainer>;
    IXMLChaudiereContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLChaudiereContainer>;
    IXMLRefroidisseurContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLRefroidisseurContainer>;
}

void ResetZoneClasses()
{
    IXMLZoneCategoryContainer::InstalledClass = nullptr;
    IXMLPlenumContainer::InstalledClass = nullptr;
    IXMLCVCContainer::InstalledClass = nullptr;
    IXMLChaudiereContainer::InstalledClass = nullptr;
    IXMLRefroidisseurContainer::InstalledClass = nullptr;
}
