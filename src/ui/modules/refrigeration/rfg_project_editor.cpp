/*
 * Describes the project's editor as a table of fields, each carrying the functions that read,
 * write, limit or hide it on a TOrvrfgProjectItem. FieldTable builds it once for the constructor,
 * from helpers for the nature, the refrigerants and the weekly schedule. The logic class adds what
 * a table can't express: the captions and hiding of some groups, and in WritePart the link between
 * a family and the refrigerants it offers. RfgFamilyRefrigerants provides that list.
 */
#include "ui/modules/refrigeration/rfg_project_editor.h"

#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <algorithm>
#include <array>

namespace
{

using enum TOrvRfgFieldKind;
using Family = TOrvrfgTypeRefrigerant;

// The cast is unchecked, so the fields built here may be used only with an object that is a
// TOrvrfgProjectItem.
TOrvrfgProjectItem& Item(TOrvrfgObject& Object)
{
    return static_cast<TOrvrfgProjectItem&>(Object);
}

// An object without a project, or a project without a main project, counts as outside the analysis
// mode, which locks the fields that use Computed.
bool AnalysisMode(const TOrvrfgObject& Object)
{
    const TOrvrfgProject* project = Object.Project();
    return project && project->MainProject() && project->MainProject()->AnalysisMode();
}

// Outside the analysis mode the nature and the refrigerants are shown as
// computed and change nothing.
bool Computed(TOrvrfgObject& Object)
{
    return !AnalysisMode(Object);
}

// Indexed by side. WritePart recognises a changed family by these names and finds its identifier
// at the same index, so both arrays must keep the same order.
const std::array<QString, 2> FamilyControls{QStringLiteral("cboRefriInitial"),
                                            QStringLiteral("cboRefriFinal")};
const std::array<QString, 2> IdentifierControls{QStringLiteral("cboNoRefriInitial"),
                                                QStringLiteral("cboNoRefriFinal")};

QVector<TOrvRfgChoiceItem> IdentifierItems(const QVector<TOrvrfgIDrefrigerant>& Ids)
{
    QVector<TOrvRfgChoiceItem> items;
    for (TOrvrfgIDrefrigerant id : Ids)
        items.append({static_cast<int>(id), TOrvrfgProject::GetIDrefrigerant(id)});
    return items;
}

// One radio button for one project kind. Get is true only when the item has that kind; Set ignores
// the value it receives and writes its own kind, so a button need not know its neighbour. Value is
// captured by copy because it outlives this call.
TOrvRfgField Nature(const char* Control, TOrvProjectType Value)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = CaptionOf(RfgProjectKindCaptions, static_cast<int>(Value));
    field.Kind = fkRadio;
    field.Locked = Computed;
    field.Get = [Value](TOrvrfgObject& o) { return QVariant(Item(o).TypeOfProj() == Value); };
    field.Set = [Value](TOrvrfgObject& o, const QVariant&) { Item(o).SetTypeOfProj(Value); };
    return field;
}

// The family and refrigerant of one side (0 initial, 1 final). The initial
// side is used by a replacement project only: a new construction has none
// (the model answers its final refrigerant for both sides).
QVector<TOrvRfgField> Refrigerant(int Side, const char* Caption)
{
    const auto used = [Side](TOrvrfgObject& o) {
        return Side == 1 || Item(o).TypeOfProj() == TOrvProjectType::ptExistingBuilding;
    };
    TOrvRfgField family;
    family.Control = FamilyControls[static_cast<std::size_t>(Side)];
    family.Caption = QString::fromUtf8(Caption);
    family.Kind = fkChoice;
    family.Locked = Computed;
    for (Family f : {Family::rtrfAmmoniac, Family::rtrfHalocarbone})
        family.Items.append(
            {static_cast<int>(f), CaptionOf(RfgRefrigerantFamilyCaptions, static_cast<int>(f))});
    family.Get = [Side](TOrvrfgObject& o) {
        return QVariant(static_cast<int>(Item(o).GetRefrigerant(Side)));
    };
    family.Set = [Side](TOrvrfgObject& o, const QVariant& v) {
        const int id = v.toInt();
        // A number outside the enumeration is dropped before the cast and leaves the item as it
        // was.
        if (id >= 0 && id <= static_cast<int>(Family::rtrfHalocarbone))
            Item(o).SetRefrigerant(Side, static_cast<Family>(id));
    };

    TOrvRfgField identifier;
    identifier.Control = IdentifierControls[static_cast<std::size_t>(Side)];
    identifier.Caption = QStringLiteral("Numéro d'identification");
    identifier.Kind = fkChoice;
    identifier.Locked = Computed;
    // The table offers the refrigerants of both families, since it is built without an object to
    // ask. WritePart narrows the list once a family is changed.
    QVector<TOrvrfgIDrefrigerant> all;
    for (int id = 0; id < RfgRefrigerantCount; ++id)
        all.append(static_cast<TOrvrfgIDrefrigerant>(id));
    identifier.Items = IdentifierItems(all);
    identifier.Get = [Side](TOrvrfgObject& o) {
        return QVariant(static_cast<int>(Item(o).GetIDrefrigerant(Side)));
    };
    identifier.Set = [Side](TOrvrfgObject& o, const QVariant& v) {
        const int id = v.toInt();
        if (id >= 0 && id < RfgRefrigerantCount)
            Item(o).SetIDrefrigerant(Side, static_cast<TOrvrfgIDrefrigerant>(id));
    };
    family.Used = identifier.Used = used;
    return {family, identifier};
}

// Periods count from 0 in the model and from 1 in the control names: period 0 with "Nom" gives
// edPeriode1_Nom.
QString PeriodControl(int Period, const char* Suffix)
{
    return QStringLiteral("edPeriode%1_%2").arg(Period + 1).arg(QLatin1String(Suffix));
}

}  // namespace

QVector<TOrvrfgIDrefrigerant> RfgFamilyRefrigerants(TOrvrfgTypeRefrigerant Family)
{
    QVector<TOrvrfgIDrefrigerant> ids{TOrvrfgIDrefrigerant::rrIndefini};
    // The parameter hides the alias of the same name, but before :: only types and namespaces are
    // looked up, so the right side still names the enumerator.
    if (Family == Family::rtrfAmmoniac) {
        ids.append(TOrvrfgIDrefrigerant::rr717);
    } else {
        // Takes the whole run of the enumeration from 1 to rr507, so the order of its values
        // decides what a family offers. Any family but ammonia ends up here.
        for (int id = 1; id <= static_cast<int>(TOrvrfgIDrefrigerant::rr507); ++id)
            ids.append(static_cast<TOrvrfgIDrefrigerant>(id));
    }
    return ids;
}

QVector<TOrvRfgField> TOrvRfgProjectLogic::FieldTable()
{
    // The name and description are not shown but still copied with the
    // properties.
    QVector<TOrvRfgField> fields{RfgTextField("edNom", "Nom", &TOrvrfgObject::Name,
                                              [](TOrvrfgObject& o, const QString& v) { o.SetName(v); }),
                                 RfgTextField("edDescription", "Description", &TOrvrfgObject::Desc,
                                              [](TOrvrfgObject& o, const QString& v) { o.SetDesc(v); })};
    for (TOrvRfgField& field : fields)
        field.Visible = [](TOrvrfgObject&) { return false; };

    // The first field of a block carries its section title; "rbMaintenance" follows without one
    // and so must stay after this field.
    TOrvRfgField fresh = Nature("rbNew", TOrvProjectType::ptNewConstruction);
    fresh.Section = QStringLiteral("Nature du projet");
    fields << fresh << Nature("rbMaintenance", TOrvProjectType::ptExistingBuilding);
    fields << Refrigerant(0, "Frigorigène initial") << Refrigerant(1, "Frigorigène final");

    TOrvRfgField message;
    message.Control = QStringLiteral("lbMessage");
    message.Caption = QStringLiteral("Projet admissible avec restrictions");
    message.Kind = fkLabel;
    // Asked of the item itself, so the label follows the refrigerants the model holds rather than
    // a stored flag.
    message.Visible = [](TOrvrfgObject& o) { return Item(o).RefrigerantHaveLimitations(); };
    fields << message;

    for (int period = 0; period < TOrvrfgRequisOperation::PeriodCount; ++period) {
        TOrvRfgField name;
        name.Control = PeriodControl(period, "Nom");
        name.Caption = QStringLiteral("n° %1").arg(period + 1);
        name.Part = RfgProjectSchedulePart;
        name.ShownIn = RfgGroupProperties;
        if (period == 0)
            name.Section = QStringLiteral("Horaire de travail");
        // The period is captured by value, as these functions run long after the loop has ended.
        name.Get = [period](TOrvrfgObject& o) {
            return QVariant(Item(o).RequisOperation().GetPeriodName(period));
        };
        name.Set = [period](TOrvrfgObject& o, const QVariant& v) {
            Item(o).RequisOperation().SetPeriodName(period, v.toString());
        };
        TOrvRfgField hours = RfgNumberField(
            "", "", fkNumber, "h/sem", 0, 0, RfgHoursPerWeek,
            [period](TOrvrfgObject& o) { return Item(o).RequisOperation().GetHrsSemPer(period); },
            [period](TOrvrfgObject& o, double v) { Item(o).RequisOperation().SetHrsSemPer(period, v); },
            RfgProjectSchedulePart);
        // Set here and not in the call above, because the name depends on the period.
        hours.Control = PeriodControl(period, "NbHeure");
        hours.ShownIn = RfgGroupProperties;
        hours.Beside = true;
        // The week has 168 hours: a period gets what the others leave.
        hours.MaxOf = [period](TOrvrfgObject& o) {
            const TOrvrfgRequisOperation& schedule = Item(o).RequisOperation();
            // The period's own hours are taken out of the total first, or they would count against
            // themselves. With 100 hours in all and 40 in this period, the others use 60 and the
            // limit is 108. If the others exceed the week, the limit is 0 and not negative.
            return std::max(0.0, RfgHoursPerWeek - (schedule.TotHrsSemPer() - schedule.GetHrsSemPer(period)));
        };
        fields << name << hours;
    }
    // Has no setter: the total is summed by the schedule from the periods above.
    TOrvRfgField total = RfgNumberField(
        "edPeriode_NbHeure_total", "Total", fkComputed, "h/sem", 0, 0, 0,
        [](TOrvrfgObject& o) { return Item(o).RequisOperation().TotHrsSemPer(); }, nullptr,
        RfgProjectSchedulePart);
    total.ShownIn = RfgGroupProperties;
    fields << total;
    return fields;
}

TOrvRfgProjectLogic::TOrvRfgProjectLogic() : TOrvRfgEditorLogic(FieldTable(), {}, false) {}

// Names the three groups that IsGroupShown hides, each by its position in RfgProjectHiddenGroups;
// the other groups keep the base caption.
QString TOrvRfgProjectLogic::GroupCaption(int Group) const
{
    if (Group == RfgProjectHiddenGroups[0])
        return QStringLiteral("Mesure #24 -  (1)");
    if (Group == RfgProjectHiddenGroups[1])
        return QStringLiteral("Mesure #24 -  (2)");
    if (Group == RfgProjectHiddenGroups[2])
        return QStringLiteral("Mesure #24 - (3)");
    return TOrvRfgEditorLogic::GroupCaption(Group);
}

bool TOrvRfgProjectLogic::IsGroupShown(int Group) const
{
    return std::find(std::begin(RfgProjectHiddenGroups), std::end(RfgProjectHiddenGroups), Group) ==
           std::end(RfgProjectHiddenGroups);
}

void TOrvRfgProjectLogic::WritePart(int Part, const QString& Control)
{
    // The schedule and other parts have no dependent lists and leave the close state alone, so the
    // base class handles them whole.
    if (Part != RfgGroupProperties) {
        TOrvRfgEditorLogic::WritePart(Part, Control);
        return;
    }
    // A new family offers its own refrigerants, none chosen yet.
    for (int side : {0, 1})
        if (Control == FamilyControls[static_cast<std::size_t>(side)]) {
            const auto family = static_cast<Family>(Value(Control).toInt());
            const QString& identifier = IdentifierControls[static_cast<std::size_t>(side)];
            // The list and the reset come before the base call below, so that call already finds
            // the identifier undefined and not a refrigerant of the former family. A change to any
            // other control skips this and keeps the identifier.
            SetItems(identifier, IdentifierItems(RfgFamilyRefrigerants(family)));
            Values().insert(identifier, static_cast<int>(TOrvrfgIDrefrigerant::rrIndefini));
        }
    TOrvRfgEditorLogic::WritePart(Part, Control);
    // Asked only after the write, so the item judges the new values. A refrigerant just reset to
    // undefined is part of what it judges.
    SetCloseEnabled(static_cast<TOrvrfgProjectItem*>(Object())->NewProjectIsOK());
}
