/*
 * Adds up schedule hours and group areas of a programme record and handles the creation, renaming
 * and removal of its building groups. The FactoryFor overrides tie child tags to node classes, so
 * that the growing lists find items of their own type. Where a dialog is shown, it comes before
 * the change, so cancelling leaves the groups as they were.
 */
#include "document/programme/federal_record.h"

#include "document/core/document_dialogs.h"
#include "framework/base/number_format.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <limits>

namespace
{

bool TryHour(const TXMLElementVokelle& Element, qint64& Hour)
{
    int value = 0;
    if (!TryStrToInt(Element.ValueAsString(QString()), value))
        return false;
    Hour = value;
    return true;
}

}  // namespace

int TXMLIIEExploitationSchedule::Get_HourSpan()
{
    if (!Get_Active()->Get_ValueBoolean())
        return 0;
    qint64 from = 0;
    qint64 to = 0;
    // One hour that does not read as a whole number makes the entire span 0, not just its own end.
    if (!TryHour(*Get_FromTime(), from) || !TryHour(*Get_ToTime(), to))
        return 0;
    // Both ends count: from 8 to 17 gives 17 - 8 + 1 = 10. The 64-bit operands keep extreme hours
    // from overflowing before the range check below.
    const qint64 span = to - from + 1;
    if (span < std::numeric_limits<int>::min() || span > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(span);
}

int TXMLIIEExploitationScheduleList::Get_TotalHours()
{
    qint64 total = 0;
    // The index stays below Count, so Get_Item never appends an empty schedule while adding up.
    for (int i = 0; i < Count(); ++i)
        total += Get_Item(i)->Get_HourSpan();
    return static_cast<int>(total);
}

TXMLNodeFactory TXMLIIEBuildingGroup::FactoryFor(QStringView tag) const
{
    // "DisplayName" is absent from the class's child list, so its node class has to be named here.
    if (tag == u"DisplayName")
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    if (tag == u"Chiller")
        return &TXMLNodeFactoryOf<TXMLIIEChiller>;
    if (tag == u"ExploitationSchedule")
        return &TXMLNodeFactoryOf<TXMLIIEExploitationSchedule>;
    return TXMLNode::FactoryFor(tag);
}

bool TXMLIIEBuildingGroup::Rename(const QString& NewName)
{
    QString name = NewName;
    if (name.isEmpty()) {
        // The current name fills the input box, so confirming without typing keeps it, apart from
        // blanks at its ends.
        name = Get_DisplayName();
        if (!ShowInputQuery(QStringLiteral("Renommer le groupe de bâtiment : ") + Get_DisplayName(),
                            QStringLiteral("Entrez le nouveau nom du groupe de bâtiment :"), name))
            return false;
    }
    Set_DisplayName(name.trimmed());
    return true;
}

bool TXMLIIEBuildingGroup::Delete(bool Confirm)
{
    if (Confirm &&
        ShowMessageDlg(
            QStringLiteral("Confirmez la suppression de « %1 » s'il vous plaît.").arg(Get_DisplayName()),
            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    // A group without a parent stays as it is, and the result is still true.
    if (TXMLNode* parent = ParentNode())
        parent->DeleteChild(this);
    return true;
}

TXMLIIEBuildingGroup* TXMLIIEBuildingGroupList::NewGroup(const QString& ProposedName)
{
    QString name = ProposedName.isEmpty() ? VeltaLocalizer().GetRessString(STRSansTitre1) : ProposedName;
    // The dialog appears even when a name was passed; that name is only the proposal.
    if (!ShowInputQuery(QStringLiteral("Création d'un nouveau groupe de bâtiment"),
                        QStringLiteral("Entrez le nom du groupe de bâtiment :"), name))
        return nullptr;
    // Added only after confirmation, so a cancelled dialog leaves no unnamed group behind.
    TXMLIIEBuildingGroup* group = Add();
    group->Set_DisplayName(name);
    return group;
}

double TXMLIIEBuildingGroupList::Get_TotalArea()
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Get_Item(i)->Get_TotalArea()->ValueAsDouble(0);
    return total;
}

TXMLNodeFactory TXMLIIEProject::FactoryFor(QStringView tag) const
{
    if (tag == u"BuildingGroup")
        return &TXMLNodeFactoryOf<TXMLIIEBuildingGroup>;
    return TXMLNode::FactoryFor(tag);
}
