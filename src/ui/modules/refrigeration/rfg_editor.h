#pragma once

#include "models/modules/refrigeration/rfg_types.h"
#include "ui/modules/refrigeration/rfg_link_list.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class TOrvrfgObject;
class TOrvrfgMesure;
class TOrvrfgMesInputVar;
class IOrvRfgGroupView;
class IOrvRfgMemoView;

// The groups of an editor's navigation panel. A measure group is known by
// its measure kind.
inline constexpr int RfgGroupNone = -1;
inline constexpr int RfgGroupProperties = 0;
inline constexpr int RfgGroupErrors = 1;
inline constexpr int RfgGroupLinks = 2;
inline constexpr int RfgGroupMeasureBase = 100;
inline constexpr int RfgMeasureGroup(TOrvrfgTypeMesure Kind)
{
    return RfgGroupMeasureBase + static_cast<int>(Kind);
}

// The group open when an editor opens with case code Cas: 1 properties,
// 2 errors, 3 the links (when the editor has them), above 1000 the measure
// group of kind Cas / 1000 when the editor has it, else properties when
// Cas ends in 1; anything else opens none.
int RfgGroupOfCase(int Cas, const QVector<TOrvrfgTypeMesure>& MeasureKinds, bool HasLinks);

enum class TOrvRfgFieldKind
{
    fkText,
    fkMemo,
    fkNumber,
    // A count: written as the integer part of the field.
    fkInteger,
    fkCheck,
    fkChoice,
    // One button of a set: only a checked button writes.
    fkRadio,
    // Read-only, refreshed at every update.
    fkComputed,
    // A message: its caption, shown or hidden by its rule.
    fkLabel,
};

struct TOrvRfgChoiceItem
{
    int ID = 0;
    QString Caption;
    // A stored value the list no longer offers: shown, not choosable.
    bool Active = true;
};

// One control of an editor: what the form is built from and what a change
// of its part writes.
struct TOrvRfgField
{
    QString Control;
    QString Caption;
    TOrvRfgFieldKind Kind = TOrvRfgFieldKind::fkText;
    QString Unit;
    int Decimals = 0;
    double Min = 0;
    double Max = 0;
    // What a change of the field writes: a group, or a part of a group
    // (then ShownIn names the group).
    int Part = RfgGroupProperties;
    int ShownIn = RfgGroupNone;
    // A heading above the field.
    QString Section;
    // Shown to the right of the field before it.
    bool Beside = false;
    std::function<QVariant(TOrvrfgObject&)> Get;
    // None for a computed field.
    std::function<void(TOrvrfgObject&, const QVariant&)> Set;
    // Not used fields are shown greyed and not written; none: always used.
    std::function<bool(TOrvrfgObject&)> Used;
    // A minimum taken from the model at every update; none: Min.
    std::function<double(TOrvrfgObject&)> MinOf;
    // A maximum taken at every update and before writing; none: Max.
    std::function<double(TOrvrfgObject&)> MaxOf;
    // A caption taken from the model at every update; none: Caption.
    std::function<QString(TOrvrfgObject&)> CaptionOf;
    // Shown as computed (read-only, its changes ignored) while true.
    std::function<bool(TOrvrfgObject&)> Locked;
    // Hidden while false; none: shown. A hidden field is still written
    // with its part.
    std::function<bool(TOrvrfgObject&)> Visible;
    QVector<TOrvRfgChoiceItem> Items;
    // Items that depend on the object, read at every update; none: Items.
    std::function<QVector<TOrvRfgChoiceItem>(TOrvrfgObject&)> ItemsOf;
    // Placed by the editor's own dialog instead of the part's form.
    bool OwnLayout = false;
};

// A check list of the object's links with the components of the partner
// type, in a group of the editor.
struct TOrvRfgLinkControl
{
    QString Control;
    int Group = RfgGroupLinks;
    TOrvrfgComponentType Partner = TOrvrfgComponentType::rctEvaporateur;
};

// What every refrigeration editor does without widgets: fills its values
// from the object, writes a part back on a change, and keeps the state the
// dialog shows. Values are those of the model (inch-pound units).
class TOrvRfgEditorLogic
{
public:
    TOrvRfgEditorLogic(QVector<TOrvRfgField> Fields, QVector<TOrvrfgTypeMesure> MeasureKinds, bool HasLinks,
                       QVector<TOrvRfgLinkControl> LinkControls = {});
    virtual ~TOrvRfgEditorLogic() = default;

    const QVector<TOrvRfgField>& Fields() const { return FFields; }
    const TOrvRfgField* Field(const QString& Control) const;
    const QVector<TOrvrfgTypeMesure>& MeasureKinds() const { return FMeasureKinds; }
    bool HasLinks() const { return FHasLinks; }
    const QVector<TOrvRfgLinkControl>& LinkControls() const { return FLinkControls; }

    // Keeps the object and fills every value with the displaying-data
    // counter raised, chooses the open group, updates the state.
    virtual void Begin(TOrvrfgObject& Object, int Cas);
    // Forgets the object.
    virtual void End();
    TOrvrfgObject* Object() const { return FObject; }
    int OpenGroup() const { return FOpenGroup; }
    virtual int GroupOfCase(int Cas) const { return RfgGroupOfCase(Cas, FMeasureKinds, FHasLinks); }
    // Whether the group is open after Begin (an editor may open several).
    virtual bool IsOpenGroup(int Group) const { return Group != RfgGroupNone && Group == FOpenGroup; }
    // The group's caption, and whether it shows for the object as it stands.
    virtual QString GroupCaption(int Group) const;
    virtual bool IsGroupShown(int Group) const;

    QVariant Value(const QString& Control) const { return FValues.value(Control); }
    bool IsUsed(const QString& Control) const;
    bool IsLocked(const QString& Control) const { return FLocked.value(Control, false); }
    bool IsVisible(const QString& Control) const { return FVisible.value(Control, true); }
    double MinOf(const QString& Control) const;
    double MaxOf(const QString& Control) const;
    // The items a choice offers now.
    QVector<TOrvRfgChoiceItem> Items(const QString& Control) const;
    QString CaptionOf(const QString& Control) const;
    // Whether "Fermer" may close the editor.
    bool CloseEnabled() const { return FCloseEnabled; }
    // Whether the object is valid, and its caption.
    bool Valid() const { return FValid; }
    const QString& Caption() const { return FCaption; }

    // A user's change: ignored while data is being displayed; a control of
    // no known part shows the stray message and writes nothing; otherwise
    // the value (held at its bounds) joins the part, the part is written
    // and the state updated.
    void Change(const QString& Control, const QVariant& Value);

    // The lines of a link list as last read.
    TOrvRfgLinkList LinkItems(const QString& Control) const { return FLinkItems.value(Control); }
    // Links (State true) or unlinks the object and the component of line
    // Row through the model, then reads the list again. Ignored while data
    // is being displayed, for a line out of range, or to tick a line that
    // is not available.
    void ChangeLink(const QString& Control, int Row, bool State);

    // The views of a group, kept by the dialog; either may be absent.
    void SetGroupViews(int Group, IOrvRfgGroupView* GroupView, IOrvRfgMemoView* Memo);
    // After every update of the state, with the counter raised.
    void SetOnUpdate(std::function<void()> Value) { FOnUpdate = std::move(Value); }

    // The measure of the object behind a measure group.
    static TOrvrfgMesure* MeasureOf(TOrvrfgObject& Object, TOrvrfgTypeMesure Kind);

protected:
    // Writes the used fields of the part in table order.
    virtual void WritePart(int Part, const QString& Control);
    virtual QString StrayText(const QString& Control) const;
    // Asked before a link changes; false leaves it as it is.
    virtual bool AcceptLink(TOrvrfgObject& Partner, bool State);
    void UpdateState();
    // Reads every value again with the displaying-data counter raised.
    void Refill();
    // The values as the editor holds them (written on the next change).
    QHash<QString, QVariant>& Values() { return FValues; }
    // Writes one field of the table, held at its bounds.
    void WriteField(const TOrvRfgField& Field);
    // Replaces the items a choice offers until the editor is opened again.
    void SetItems(const QString& Control, QVector<TOrvRfgChoiceItem> Items);
    void SetCloseEnabled(bool Value) { FCloseEnabled = Value; }

private:
    struct TViews
    {
        IOrvRfgGroupView* Group = nullptr;
        IOrvRfgMemoView* Memo = nullptr;
    };
    void Fill();
    void FillLinks();
    QVariant Held(const TOrvRfgField& Field, const QVariant& Value) const;

    QVector<TOrvRfgField> FFields;
    QVector<TOrvrfgTypeMesure> FMeasureKinds;
    bool FHasLinks = false;
    QVector<TOrvRfgLinkControl> FLinkControls;
    QHash<QString, TOrvRfgLinkList> FLinkItems;
    QHash<QString, bool> FLocked;
    QHash<QString, bool> FVisible;
    QHash<QString, QString> FCaptions;
    bool FCloseEnabled = true;
    TOrvrfgObject* FObject = nullptr;
    int FOpenGroup = RfgGroupNone;
    QHash<QString, QVariant> FValues;
    QHash<QString, bool> FUsed;
    QHash<QString, double> FMin;
    QHash<QString, double> FMax;
    QHash<QString, QVector<TOrvRfgChoiceItem>> FItems;
    QHash<int, TViews> FViews;
    bool FValid = true;
    QString FCaption;
    std::function<void()> FOnUpdate;
};

// The group a field is shown in.
inline int RfgGroupOf(const TOrvRfgField& Field)
{
    return Field.ShownIn != RfgGroupNone ? Field.ShownIn : Field.Part;
}

// Builders of the usual rows.
TOrvRfgField RfgTextField(const char* Control, const char* Caption, QString (TOrvrfgObject::*Get)() const,
                          std::function<void(TOrvrfgObject&, const QString&)> Set);
TOrvRfgField RfgNumberField(const char* Control, const char* Caption, TOrvRfgFieldKind Kind, const char* Unit,
                            int Decimals, double Min, double Max, std::function<double(TOrvrfgObject&)> Get,
                            std::function<void(TOrvrfgObject&, double)> Set, int Part = RfgGroupProperties);
// The "Sélection" box of the object's measure of that kind.
TOrvRfgField RfgChosenField(const char* Control, TOrvrfgTypeMesure Kind);
// Name, description, model number and manufacturer of a component.
QVector<TOrvRfgField> RfgIdentityFields();
// The input values of the object's measure of that kind; none without it.
TOrvrfgMesInputVar* RfgMeasureInputs(TOrvrfgObject& Object, TOrvrfgTypeMesure Kind);
// A number of the input values of the object's measure of that kind, in
// its group.
template <class T>
TOrvRfgField RfgMeasureNumberField(const char* Control, const char* Caption, TOrvrfgTypeMesure Kind,
                                   TOrvRfgFieldKind FieldKind, const char* Unit, int Decimals, double Min,
                                   double Max, T TOrvrfgMesInputVar::*Member)
{
    return RfgNumberField(
        Control, Caption, FieldKind, Unit, Decimals, Min, Max,
        [Kind, Member](TOrvrfgObject& o) {
            TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind);
            return inputs ? double(inputs->*Member) : 0.0;
        },
        [Kind, Member](TOrvrfgObject& o, double v) {
            if (TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind))
                inputs->*Member = T(v);
        },
        RfgMeasureGroup(Kind));
}

// A field whose display follows the unit system: metric value =
// (inch-pound value - Offset) / Factor.
struct TOrvRfgUnitRow
{
    QString Editor;
    QString Field;
    QString InchPound;
    QString Metric;
    double Factor = 1;
    double Offset = 0;
    // Decimals in metric display; -1 keeps the field's own.
    int MetricDecimals = -1;

    double ToMetric(double InchPound) const { return (InchPound - Offset) / Factor; }
    double FromMetric(double Metric) const { return Metric * Factor + Offset; }
};

// The unit-bearing fields of the refrigeration editors, for the main
// window to register and switch.
const QVector<TOrvRfgUnitRow>& RfgUnitRows();
// None when the editor has no such unit field.
const TOrvRfgUnitRow* FindRfgUnitRow(const QString& Editor, const QString& Field);
