#include "document/programme/warnings.h"

#include "document/core/document_navigation.h"
#include "document/programme/energy_history.h"
#include "document/programme/financial_aid_details.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/project_record.h"
#include "framework/base/diagnostics.h"

int TXMLWarningContainer::CountByMessageType(int MessageType)
{
    TXMLWarningList* list = Get_Data();
    int count = 0;
    for (int i = 0; i < list->Count(); ++i)
        if (list->Get_Item(i)->Get_MessageType() == MessageType && !list->Get_Item(i)->Get_Hide())
            ++count;
    return count;
}

bool TXMLWarningContainer::FindWarning(int ID, const QString& Message, int SimCalcType, int SimBuilding,
                                       int MessageType)
{
    TXMLWarningList* list = Get_Data();
    for (int i = 0; i < list->Count(); ++i) {
        TXMLWarning* w = list->Get_Item(i);
        if (w->Get_ID() == ID && w->Get_Message() == Message && w->Get_SimCalcType() == SimCalcType &&
            w->Get_SimBuilding() == SimBuilding && w->Get_MessageType() == MessageType)
            return true;
    }
    return false;
}

TXMLWarning* TXMLWarningContainer::AddWarning(int ID, const QString& Message, const QString& Solution,
                                              int MessageType, int SimBuilding, int SimCalcType, bool Hide)
{
    TXMLWarning* w = Get_Data()->Add();
    w->Set_ID(ID);
    w->Set_Message(Message);
    w->Set_Solution(Solution);
    w->Set_MessageType(MessageType);
    w->Set_SimBuilding(SimBuilding);
    w->Set_SimCalcType(SimCalcType);
    w->Set_Hide(Hide);
    return w;
}

namespace
{

TXMLWarningContainer* WarningsOf(TXMLVocation* Building)
{
    return Building ? dynamic_cast<TXMLWarningContainer*>(Building->Get_Warnings()) : nullptr;
}

}  // namespace

int CountWarningsOfType2(TXMLVocationContainer* Root)
{
    int count = 0;
    for (int i = 0; Root && i < 2; ++i)
        if (TXMLWarningContainer* warnings = WarningsOf(Root->VocationItem().GetItem(i)))
            count += warnings->CountByMessageType(2);
    return count;
}

void AddSimulationWarning(TXMLVocationContainer* Root, TOrvProjectKind Kind, TOrvCalculationType Calculation,
                          int t, int c, int k, const QString& m, const QString& s, bool h)
{
    const TOrvSimulationWarningPlace place = PlaceSimulationWarning(Kind, t, c, h, Calculation);
    if (place.Skip || !Root)
        return;
    qCDebug(lcOrvDocument) << "simulation message:" << m;
    TXMLWarningContainer* warnings = WarningsOf(Root->VocationItem().GetItem(place.BuildingItem));
    if (!warnings || warnings->FindWarning(c, m, place.SimCalcType, place.SimBuilding, k))
        return;
    warnings->AddWarning(c, m, s, k, place.SimBuilding, place.SimCalcType, place.Hide);
}

void InstallProgrammeClasses()
{
    IXMLWarningContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLWarningContainer>;
    IXMLProject::InstalledClass = &TXMLNodeFactoryOf<TXMLProject>;
    IXMLVeltaProject::InstalledClass = &TXMLNodeFactoryOf<TXMLVeltaProject>;
    IXMLMesureCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLMesureCategoryContainer>;
    IXMLMesuresContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLMesuresContainer>;
    IXMLHistoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLHistoryContainer>;
    IXMLFinancialAidDetails::InstalledClass = &TXMLNodeFactoryOf<TXMLFinancialAidDetails>;
    IXMLListeAppuiUnitaire::InstalledClass = &TXMLNodeFactoryOf<TXMLListeAppuiUnitaire>;
}

void ResetProgrammeClasses()
{
    IXMLWarningContainer::InstalledClass = nullptr;
    IXMLProject::InstalledClass = nullptr;
    IXMLVeltaProject::InstalledClass = nullptr;
    IXMLMesureCategoryContainer::InstalledClass = nullptr;
    IXMLMesuresContainer::InstalledClass = nullptr;
    IXMLHistoryContainer::InstalledClass = nullptr;
    IXMLFinancialAidDetails::InstalledClass = nullptr;
    IXMLListeAppuiUnitaire::InstalledClass = nullptr;
}
