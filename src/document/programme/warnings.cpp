/*
 * Keeps the warning lists of a document's buildings: adds simulation messages without repeats,
 * counts them and exports them as tab-separated Windows-1252 text. A message passes from
 * AddSimulationWarning through PlaceSimulationWarning, which settles its building and codes, then
 * Exists, then AddWarning. The getters bring stored codes into range, and the export relies on
 * this when it indexes its text tables. The last two functions set and clear the factories of the
 * programme's node classes, among them the warning container that WarningsOf looks for.
 */
#include "document/programme/warnings.h"

#include "document/core/document_navigation.h"
#include "document/programme/attachments.h"
#include "document/programme/energy_history.h"
#include "document/programme/financial_aid_details.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"
#include "document/programme/project_record.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"
#include "document/programme/sign_offs.h"
#include "document/programme/value_lists.h"
#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"

namespace
{

// The texts of the building and engine codes in an export.
const char* const BuildingTexts[] = {"", "Orv", "Fed", "Dovra", "DovraAs", "OrvNc", "OrvNcRef"};
// The code is the index, so engine 2 gives "DOE-2.2". Slot 0 is blank because building and engine
// codes start at 1. A new code needs its text here and a wider range in its getter.
const char* const EngineTexts[] = {"", "DOE-2.1", "DOE-2.2", "Eplus"};
const char* const TypeTexts[] = {"gen", "war", "err"};
constexpr QLatin1StringView LineEnd("\r\n");

// A value out of range becomes the fallback, not the nearest bound: a stored building of 9 reads
// as 1, not 6.
int CodeWithin(int value, int low, int high, int other)
{
    return value >= low && value <= high ? value : other;
}

// One field of a line: nothing inside it may end the field or the line.
QString Field(QString text)
{
    // Characters are replaced one for one, so a CR LF pair becomes two spaces. The text is a copy,
    // and the stored message keeps its line breaks.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

}  // namespace

int TXMLWarning::Get_MessageType()
{
    return CodeWithin(ChildInteger(u"MessageType"), 1, 2, 0);
}

int TXMLWarning::Get_SimBuilding()
{
    return CodeWithin(ChildInteger(u"SimBuilding"), 2, 6, 1);
}

int TXMLWarning::Get_SimCalcType()
{
    return CodeWithin(ChildInteger(u"SimCalcType"), 2, 3, 1);
}

// The three setters store the value unchecked; the range is applied on reading, so a type set to 7
// reads back as 0.
void TXMLWarning::Set_MessageType(int value)
{
    SetChildInteger(u"MessageType", value);
}

void TXMLWarning::Set_SimBuilding(int value)
{
    SetChildInteger(u"SimBuilding", value);
}

void TXMLWarning::Set_SimCalcType(int value)
{
    SetChildInteger(u"SimCalcType", value);
}

// Compares the type after the getter's mapping, so a count of type 0 includes warnings whose
// stored type is unknown. Hidden warnings are left out.
int TXMLWarningList::CountByType(int MessageType) const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (TXMLWarning* w = Get_Item(i); !w->Get_Hide() && w->Get_MessageType() == MessageType)
            ++count;
    return count;
}

bool TXMLWarningList::Exists(int ID, const QString& Message, int MessageType, int SimBuilding,
                             int SimCalcType) const
{
    // The building matters only when the caller asks for 5 or 6. Asking for building 2 finds the
    // same message stored under 3, but asking for 5 does not. Hidden warnings also count as
    // existing.
    const bool compareBuilding = SimBuilding == 5 || SimBuilding == 6;
    for (int i = 0; i < Count(); ++i) {
        TXMLWarning* w = Get_Item(i);
        if (w->Get_ID() == ID && w->Get_Message() == Message && w->Get_MessageType() == MessageType &&
            w->Get_SimCalcType() == SimCalcType && (!compareBuilding || w->Get_SimBuilding() == SimBuilding))
            return true;
    }
    return false;
}

int TXMLWarningList::CountVisible() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (!Get_Item(i)->Get_Hide())
            ++count;
    return count;
}

// Adds without looking for a duplicate; a caller that wants none asks Exists first.
TXMLWarning* TXMLWarningList::AddWarning(int ID, const QString& Message, const QString& Solution,
                                         int MessageType, int SimBuilding, int SimCalcType, bool Hide)
{
    TXMLWarning* w = Add();
    w->Set_ID(ID);
    w->Set_Message(Message);
    w->Set_Solution(Solution);
    w->Set_MessageType(MessageType);
    w->Set_SimBuilding(SimBuilding);
    w->Set_SimCalcType(SimCalcType);
    w->Set_Hide(Hide);
    return w;
}

bool TXMLWarningList::ExportWarnings(const QString& FileName, TSimCalcTypeSet SimCalcTypes,
                                     TSimBuildingSet SimBuildings, bool IncludeHidden) const
{
    // A failed write leaves as EFCreateError, so a normal return means the file was written.
    ExportWarningLists(FileName, {this}, SimCalcTypes, SimBuildings, IncludeHidden);
    return true;
}

QString TXMLWarningList::ExportLines(TSimCalcTypeSet SimCalcTypes, TSimBuildingSet SimBuildings,
                                     bool IncludeHidden) const
{
    QString text;
    for (int i = 0; i < Count(); ++i) {
        TXMLWarning* w = Get_Item(i);
        const bool hidden = w->Get_Hide();
        const int building = w->Get_SimBuilding();
        const int engine = w->Get_SimCalcType();
        // The bit number is the code itself: a warning for building 5 needs bit 5 of SimBuildings,
        // and its engine's bit as well.
        if ((hidden && !IncludeHidden) || !SimBuildings.test(static_cast<std::size_t>(building)) ||
            !SimCalcTypes.test(static_cast<std::size_t>(engine)))
            continue;
        // The seven columns must keep the order of the heading in ExportWarningLists. A visible
        // warning of type 2, building 1 and engine 3 ends with "err", "Orv", "Eplus" and 0.
        text += QString::number(w->Get_ID()) + u'\t' + Field(w->Get_Message()) + u'\t' +
                Field(w->Get_Solution()) + u'\t' + QLatin1StringView(TypeTexts[w->Get_MessageType()]) +
                u'\t' + QLatin1StringView(BuildingTexts[building]) + u'\t' +
                QLatin1StringView(EngineTexts[engine]) + u'\t' +
                (hidden ? QStringLiteral("-1") : QStringLiteral("0")) + LineEnd;
    }
    return text;
}

void ExportWarningLists(const QString& FileName, const std::vector<const TXMLWarningList*>& Lists,
                        TSimCalcTypeSet SimCalcTypes, TSimBuildingSet SimBuildings, bool IncludeHidden)
{
    QString text =
        QStringLiteral("ID\tMessage\tSolution\tMessageType\tSimBuilding\tSimCalcType\tHide") + LineEnd;
    // One heading serves all the lists, whose lines follow in the order given. The pointers must
    // not be null.
    for (const TXMLWarningList* list : Lists)
        text += list->ExportLines(SimCalcTypes, SimBuildings, IncludeHidden);
    QString error;
    // The whole text is ready before the file is touched, so the single write either succeeds or
    // throws with the reason.
    if (!WriteFileAtomically(FileName, ToWindows1252(text), &error))
        throw EFCreateError(FileName, error);
}

TXMLNodeFactory TXMLWarningContainer::FactoryFor(QStringView tag) const
{
    return tag == u"Warning" ? &TXMLNodeFactoryOf<TXMLWarning> : IXMLWarningContainer::FactoryFor(tag);
}

namespace
{

// Null for a missing building or a warnings node of another class; both callers then pass over
// that building.
TXMLWarningContainer* WarningsOf(TXMLVocation* Building)
{
    return Building ? dynamic_cast<TXMLWarningContainer*>(Building->Get_Warnings()) : nullptr;
}

}  // namespace

int CountWarningsOfType2(TXMLVocationContainer* Root)
{
    int count = 0;
    // Only items 0 and 1 are counted. A null Root stops the loop before its first turn and gives
    // 0.
    for (int i = 0; Root && i < 2; ++i)
        if (TXMLWarningContainer* warnings = WarningsOf(Root->VocationItem().GetItem(i)))
            count += warnings->Get_Warnings()->CountByType(2);
    return count;
}

void AddSimulationWarning(TXMLVocationContainer* Root, TOrvProjectKind Kind, TOrvCalculationType Calculation,
                          int t, int c, int k, const QString& m, const QString& s, bool h)
{
    // The placement settles the hide flag too, so place.Hide is stored below rather than h.
    const TOrvSimulationWarningPlace place = PlaceSimulationWarning(Kind, t, c, h, Calculation);
    if (place.Skip || !Root)
        return;
    // Logged before the duplicate check, so a repeated message still shows in the log although it
    // is stored once.
    qCDebug(lcOrvDocument) << "simulation message:" << m;
    TXMLWarningContainer* warnings = WarningsOf(Root->VocationItem().GetItem(place.BuildingItem));
    // The solution and the hide flag are not compared: a repeat that differs only in these is
    // dropped and the first one stands.
    if (!warnings || warnings->Get_Warnings()->Exists(c, m, k, place.SimBuilding, place.SimCalcType))
        return;
    warnings->Get_Warnings()->AddWarning(c, m, s, k, place.SimBuilding, place.SimCalcType, place.Hide);
}

// Each base class has one shared factory pointer, so this affects every document in the process.
// The warning container must be built by the first of these factories for WarningsOf to recognise
// it.
void InstallProgrammeClasses()
{
    IXMLWarningContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLWarningContainer>;
    IXMLProject::InstalledClass = &TXMLNodeFactoryOf<TXMLProject>;
    IXMLVeltaProject::InstalledClass = &TXMLNodeFactoryOf<TXMLVeltaProject>;
    IXMLMesureCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLMesureCategoryContainer>;
    IXMLMesuresContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLMesuresContainer>;
    IXMLPrevalidationTemplates::InstalledClass = &TXMLNodeFactoryOf<TXMLPrevalidationTemplates>;
    IXMLPrevalidationItems::InstalledClass = &TXMLNodeFactoryOf<TXMLPrevalidationItems>;
    IXMLHistoryContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLHistoryContainer>;
    IXMLFinancialAidDetails::InstalledClass = &TXMLNodeFactoryOf<TXMLFinancialAidDetails>;
    IXMLListeAppuiUnitaire::InstalledClass = &TXMLNodeFactoryOf<TXMLListeAppuiUnitaire>;
    IXMLRessources::InstalledClass = &TXMLNodeFactoryOf<TXMLRessources>;
    IXMLFileContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLFileContainer>;
    IXMLValidationContainer::InstalledClass = &TXMLNodeFactoryOf<TXMLValidationContainer>;
    IXMLRequiredDocumentTemplates::InstalledClass = &TXMLNodeFactoryOf<TXMLRequiredDocumentTemplates>;
    IXMLRequiredDocuments::InstalledClass = &TXMLNodeFactoryOf<TXMLRequiredDocuments>;
}

// Clears the same fifteen pointers that InstallProgrammeClasses sets. A class added there needs a
// line here, or its factory would outlive the reset.
void ResetProgrammeClasses()
{
    IXMLWarningContainer::InstalledClass = nullptr;
    IXMLProject::InstalledClass = nullptr;
    IXMLVeltaProject::InstalledClass = nullptr;
    IXMLMesureCategoryContainer::InstalledClass = nullptr;
    IXMLMesuresContainer::InstalledClass = nullptr;
    IXMLPrevalidationTemplates::InstalledClass = nullptr;
    IXMLPrevalidationItems::InstalledClass = nullptr;
    IXMLHistoryContainer::InstalledClass = nullptr;
    IXMLFinancialAidDetails::InstalledClass = nullptr;
    IXMLListeAppuiUnitaire::InstalledClass = nullptr;
    IXMLRessources::InstalledClass = nullptr;
    IXMLFileContainer::InstalledClass = nullptr;
    IXMLValidationContainer::InstalledClass = nullptr;
    IXMLRequiredDocumentTemplates::InstalledClass = nullptr;
    IXMLRequiredDocuments::InstalledClass = nullptr;
}
