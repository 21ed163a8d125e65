/*
 * Drives a refrigeration editor without touching widgets: a table of fields says how to read,
 * bound, lock and write a control, and cached values stand between the controls and the model
 * object. Begin comes first, since it sets the object the rest works on. A change then goes from
 * Change through WritePart and WriteField to the model, is read back by Refill, and ends in
 * UpdateState, which recomputes the rules and notifies the dialog. The displaying-data counter
 * keeps a refresh from being taken for a user's edit. The free functions build common rows and
 * hold the unit conversions.
 */
#include "ui/modules/refrigeration/rfg_editor.h"

#include "document/core/control_parameters.h"
#include "framework/app/dialog_backend.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "ui/modules/refrigeration/rfg_data_module.h"

#include <algorithm>
#include <cmath>

namespace
{

// Raises the displaying-data counter for its lifetime.
class TDisplaying
{
public:
    // While data is being displayed, Change and ChangeLink return at once, so controls being
    // filled do not write back to the model. The destructor ends this on every way out of the
    // scope, early returns and exceptions included.
    TDisplaying() { NuvControlParameters().SetDisplayingData(true); }
    ~TDisplaying() { NuvControlParameters().SetDisplayingData(false); }
    TDisplaying(const TDisplaying&) = delete;
    TDisplaying& operator=(const TDisplaying&) = delete;
};

// Uses the existing data module, or creates one when none is there yet, so callers always get a
// reference.
TDMPME& DataModule()
{
    if (TDMPME* module = DMPME())
        return *module;
    return CreateDMPME();
}

}  // namespace

// With measure kind 10 in the list, 10001 gives 10001 / 1000 = 10 and so group 110. Without that
// kind, the final 1 falls back to the properties, while 10002 opens nothing. Exactly 1000 is not
// above the limit and opens nothing either.
int RfgGroupOfCase(int Cas, const QVector<TOrvrfgTypeMesure>& MeasureKinds, bool HasLinks)
{
    if (Cas == 1)
        return RfgGroupProperties;
    if (Cas == 2)
        return RfgGroupErrors;
    if (Cas == 3)
        return HasLinks ? RfgGroupLinks : RfgGroupNone;
    if (Cas > 1000) {
        for (TOrvrfgTypeMesure kind : MeasureKinds)
            if (static_cast<int>(kind) == Cas / 1000)
                return RfgMeasureGroup(kind);
        // Reached only when no kind matched, so an editor's own measure group wins over the
        // properties.
        if (Cas % 10 == 1)
            return RfgGroupProperties;
    }
    return RfgGroupNone;
}

TOrvRfgEditorLogic::TOrvRfgEditorLogic(QVector<TOrvRfgField> Fields, QVector<TOrvrfgTypeMesure> MeasureKinds,
                                       bool HasLinks, QVector<TOrvRfgLinkControl> LinkControls)
    : FFields(std::move(Fields)), FMeasureKinds(std::move(MeasureKinds)), FHasLinks(HasLinks),
      FLinkControls(std::move(LinkControls))
{
}

// Linear search in table order, so the first of two equal names wins. The pointer leads into
// FFields and lives as long as this object; null means an unknown control.
const TOrvRfgField* TOrvRfgEditorLogic::Field(const QString& Control) const
{
    for (const TOrvRfgField& field : FFields)
        if (field.Control == Control)
            return &field;
    return nullptr;
}

// Takes the entry at index 0 of that kind. Callers test the result for null before using it.
TOrvrfgMesure* TOrvRfgEditorLogic::MeasureOf(TOrvrfgObject& Object, TOrvrfgTypeMesure Kind)
{
    return Object.GetMesure(Kind, 0);
}

// The order matters: Refill and UpdateState need FObject, and the open group is set before
// UpdateState because its callback may ask for it.
void TOrvRfgEditorLogic::Begin(TOrvrfgObject& Object, int Cas)
{
    FObject = &Object;
    // Every use starts from the table's lists and an enabled "Fermer".
    FItems.clear();
    FCloseEnabled = true;
    Refill();
    FOpenGroup = GroupOfCase(Cas);
    UpdateState();
}

// With the object null, Change, ChangeLink and UpdateState do nothing until the next Begin. The
// views, the callback and the cached rules are kept.
void TOrvRfgEditorLogic::End()
{
    FObject = nullptr;
    FValues.clear();
    FLinkItems.clear();
}

// A control without a recorded rule counts as used, which also holds before the first UpdateState.
bool TOrvRfgEditorLogic::IsUsed(const QString& Control) const
{
    return FUsed.value(Control, true);
}

// A bound read from the model takes precedence over the table's; an unknown control gives 0.
double TOrvRfgEditorLogic::MinOf(const QString& Control) const
{
    if (auto it = FMin.constFind(Control); it != FMin.constEnd())
        return *it;
    const TOrvRfgField* field = Field(Control);
    return field ? field->Min : 0;
}

double TOrvRfgEditorLogic::MaxOf(const QString& Control) const
{
    if (auto it = FMax.constFind(Control); it != FMax.constEnd())
        return *it;
    const TOrvRfgField* field = Field(Control);
    return field ? field->Max : 0;
}

QString TOrvRfgEditorLogic::CaptionOf(const QString& Control) const
{
    if (auto it = FCaptions.constFind(Control); it != FCaptions.constEnd())
        return *it;
    const TOrvRfgField* field = Field(Control);
    return field ? field->Caption : QString();
}

// A recorded list replaces the table's even when it is empty, because the test is for the entry
// and not for its content.
QVector<TOrvRfgChoiceItem> TOrvRfgEditorLogic::Items(const QString& Control) const
{
    if (auto it = FItems.constFind(Control); it != FItems.constEnd())
        return *it;
    const TOrvRfgField* field = Field(Control);
    return field ? field->Items : QVector<TOrvRfgChoiceItem>{};
}

// For a field with ItemsOf, the next UpdateState overwrites what is set here.
void TOrvRfgEditorLogic::SetItems(const QString& Control, QVector<TOrvRfgChoiceItem> Items)
{
    FItems.insert(Control, std::move(Items));
}

QString TOrvRfgEditorLogic::GroupCaption(int Group) const
{
    switch (Group) {
    case RfgGroupProperties:
        return QStringLiteral("Propriétés");
    case RfgGroupErrors:
        return QStringLiteral("Erreurs");
    default:
        // Removes the base again to show the kind: group 110 reads "Mesure #10".
        return QStringLiteral("Mesure #%1").arg(Group - RfgGroupMeasureBase);
    }
}

bool TOrvRfgEditorLogic::IsGroupShown(int) const
{
    return true;
}

// Needs an object, since Fill dereferences FObject without a test.
void TOrvRfgEditorLogic::Refill()
{
    TDisplaying displaying;
    Fill();
}

// Overwrites the cached values with the model's, so an entry the model adjusted or did not take
// shows as the model holds it. Fields without a getter keep their cached value.
void TOrvRfgEditorLogic::Fill()
{
    for (const TOrvRfgField& field : FFields)
        if (field.Get)
            FValues.insert(field.Control, field.Get(*FObject));
    FillLinks();
}

// Rows passed to ChangeLink are positions in the lists stored here, so they must come from the
// latest reading.
void TOrvRfgEditorLogic::FillLinks()
{
    for (const TOrvRfgLinkControl& links : FLinkControls)
        FLinkItems.insert(links.Control, RfgLinkList(*FObject, links.Partner));
}

void TOrvRfgEditorLogic::ChangeLink(const QString& Control, int Row, bool State)
{
    if (NuvControlParameters().DisplayingData() || !FObject)
        return;
    // A local copy keeps the item reference below valid even if FLinkItems is refilled meanwhile.
    const TOrvRfgLinkList list = FLinkItems.value(Control);
    if (Row < 0 || Row >= list.Items.size())
        return;
    const TOrvRfgLinkItem& item = list.Items[Row];
    // Only ticking needs an available line; an existing link to an unavailable one can still be
    // removed.
    if (State && !item.Available)
        return;
    if (AcceptLink(*item.Partner, State))
        FObject->Link(item.Partner, State);
    // Runs after a refusal too, so that a box the user ticked returns to the state of the model.
    Refill();
    UpdateState();
}

bool TOrvRfgEditorLogic::AcceptLink(TOrvrfgObject&, bool)
{
    return true;
}

// Brings a raw control value to the type and range the setters expect. For an integer field with
// bounds 1 to 99, 150 becomes 99, 2.7 becomes 2, and text that is no number converts to 0 and then
// becomes 1.
QVariant TOrvRfgEditorLogic::Held(const TOrvRfgField& Field, const QVariant& Value) const
{
    switch (Field.Kind) {
    case TOrvRfgFieldKind::fkNumber:
    case TOrvRfgFieldKind::fkInteger: {
        double value = Value.toDouble();
        // NaN compares false with everything and would pass through the clamp unchanged, so it is
        // replaced first, as are infinities.
        if (!std::isfinite(value))
            value = MinOf(Field.Control);
        // std::clamp requires the lower bound not to exceed the upper one. Bounds from the model
        // can cross: with a minimum of 5 and a maximum of 3, the upper bound is raised to 5 and
        // the result is 5.
        value = std::clamp(value, MinOf(Field.Control), std::max(MaxOf(Field.Control), MinOf(Field.Control)));
        if (Field.Kind == TOrvRfgFieldKind::fkInteger)
            value = std::trunc(value);
        return value;
    }
    case TOrvRfgFieldKind::fkCheck:
    case TOrvRfgFieldKind::fkRadio:
        return Value.toBool();
    case TOrvRfgFieldKind::fkChoice:
        return Value.toInt();
    default:
        return Value.toString();
    }
}

// The default text leaves the control out; a derived editor can override it to name the control.
QString TOrvRfgEditorLogic::StrayText(const QString&) const
{
    return QStringLiteral("erreur !");
}

// The lock is tested before the setter, so a locked field without one stays silent instead of
// raising the stray message.
void TOrvRfgEditorLogic::Change(const QString& Control, const QVariant& Value)
{
    if (NuvControlParameters().DisplayingData() || !FObject)
        return;
    const TOrvRfgField* field = Field(Control);
    // A field shown as computed has no handler: its changes go nowhere.
    if (field && IsLocked(Control))
        return;
    if (!field || !field->Set) {
        TKestoTaskDialog dialog;
        dialog.Icon = TKestoDlgIcon::kdiError;
        dialog.Instruction = StrayText(Control);
        dialog.CommonOkButton = true;
        KestoDialogBackend().Execute(dialog);
        return;
    }
    // Held here at the bounds of the last update; WriteField holds it again once earlier fields of
    // the part have been written.
    FValues.insert(Control, Held(*field, Value));
    // Buttons of one set: the one chosen is the only one checked.
    if (field->Kind == TOrvRfgFieldKind::fkRadio && Value.toBool())
        for (const TOrvRfgField& other : FFields)
            if (other.Kind == TOrvRfgFieldKind::fkRadio && other.Part == field->Part && &other != field)
                FValues.insert(other.Control, false);
    // The whole part goes to the model, not just the changed control, so the cached values of its
    // other fields are written too.
    WritePart(field->Part, Control);
    // Read back before the state is computed, so the callback in UpdateState finds the values as
    // the model now holds them.
    Refill();
    UpdateState();
}

// Table order is part of the behaviour: a field whose bounds depend on another must come after it
// to see the new value.
void TOrvRfgEditorLogic::WritePart(int Part, const QString&)
{
    for (const TOrvRfgField& field : FFields)
        if (field.Part == Part)
            WriteField(field);
}

void TOrvRfgEditorLogic::WriteField(const TOrvRfgField& Field)
{
    // Used and locked are those of the last UpdateState, not recomputed between writes. A field
    // that this change has just enabled is therefore written only with the next change of its
    // part.
    if (!Field.Set || !Field.Get || !IsUsed(Field.Control) || IsLocked(Field.Control))
        return;
    // An unchecked button must not write, or one later in the table could undo the choice of the
    // checked one.
    if (Field.Kind == TOrvRfgFieldKind::fkRadio && !FValues.value(Field.Control).toBool())
        return;
    // A bound taken from the model may have moved with the fields written
    // before (a measure's selection sets its minimum, the other periods
    // the hours left in the week).
    if (Field.MinOf)
        FMin.insert(Field.Control, Field.MinOf(*FObject));
    if (Field.MaxOf)
        FMax.insert(Field.Control, Field.MaxOf(*FObject));
    // If an earlier field lowered the maximum from 40 to 30, a cached 35 is written as 30, and the
    // cache is corrected to match.
    const QVariant value = Held(Field, FValues.value(Field.Control));
    FValues.insert(Field.Control, value);
    Field.Set(*FObject, value);
}

// Stores plain pointers without taking ownership, so the views must outlive their use by
// UpdateState. A second call for the same group replaces the first pair.
void TOrvRfgEditorLogic::SetGroupViews(int Group, IOrvRfgGroupView* GroupView, IOrvRfgMemoView* Memo)
{
    FViews.insert(Group, {GroupView, Memo});
}

// Recomputes what the dialog shows from the object as it stands, after Begin and after each
// accepted change. The counter stays raised through the callback, so controls refreshed there do
// not come back as edits.
void TOrvRfgEditorLogic::UpdateState()
{
    if (!FObject)
        return;
    TDisplaying displaying;
    FValid = FObject->IsValid();
    FCaption = FObject->LongName();
    TDMPME& module = DataModule();
    // A group with no registered views gives two null pointers, which are passed on as they are.
    const TViews errors = FViews.value(RfgGroupErrors);
    module.ShowErrorList(*FObject, errors.Memo, errors.Group);
    for (const TOrvRfgField& field : FFields) {
        // Read again here because a derived editor may call UpdateState without a Refill before
        // it.
        if (field.Kind == TOrvRfgFieldKind::fkComputed && field.Get)
            FValues.insert(field.Control, field.Get(*FObject));
        // A missing rule means used and visible, but not locked.
        FUsed.insert(field.Control, !field.Used || field.Used(*FObject));
        FLocked.insert(field.Control, field.Locked && field.Locked(*FObject));
        FVisible.insert(field.Control, !field.Visible || field.Visible(*FObject));
        if (field.MinOf)
            FMin.insert(field.Control, field.MinOf(*FObject));
        if (field.MaxOf)
            FMax.insert(field.Control, field.MaxOf(*FObject));
        if (field.ItemsOf)
            FItems.insert(field.Control, field.ItemsOf(*FObject));
        // Without the model's caption (no caption list) the table's stands.
        if (field.CaptionOf) {
            const QString caption = field.CaptionOf(*FObject);
            FCaptions.insert(field.Control, caption.isEmpty() ? field.Caption : caption);
        }
    }
    // A kind the object has no measure for is skipped, leaving its views untouched.
    for (TOrvrfgTypeMesure kind : FMeasureKinds) {
        const TViews views = FViews.value(RfgMeasureGroup(kind));
        if (TOrvrfgMesure* measure = MeasureOf(*FObject, kind))
            module.ShowMeasureAvailability(*measure, views.Memo, views.Group);
    }
    // Comes last so that the callback reads rules, bounds, captions and items that are all up to
    // date.
    if (FOnUpdate)
        FOnUpdate();
}

// The row keeps the default kind and part, plain text in the properties. Set must be callable, as
// it is wrapped without a test.
TOrvRfgField RfgTextField(const char* Control, const char* Caption, QString (TOrvrfgObject::*Get)() const,
                          std::function<void(TOrvrfgObject&, const QString&)> Set)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Get = [Get](TOrvrfgObject& o) { return QVariant((o.*Get)()); };
    field.Set = [Set](TOrvrfgObject& o, const QVariant& v) { Set(o, v.toString()); };
    return field;
}

// Bounds are in the model's unit, as is the number passed to Set.
TOrvRfgField RfgNumberField(const char* Control, const char* Caption, TOrvRfgFieldKind Kind, const char* Unit,
                            int Decimals, double Min, double Max, std::function<double(TOrvrfgObject&)> Get,
                            std::function<void(TOrvrfgObject&, double)> Set, int Part)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Kind = Kind;
    field.Unit = QString::fromUtf8(Unit);
    field.Decimals = Decimals;
    field.Min = Min;
    field.Max = Max;
    field.Part = Part;
    field.Get = [Get](TOrvrfgObject& o) { return QVariant(Get(o)); };
    // Wrapping an empty Set would make field.Set look present; left empty, it tells Change and
    // WriteField that the field cannot be written.
    if (Set)
        field.Set = [Set](TOrvrfgObject& o, const QVariant& v) { Set(o, v.toDouble()); };
    return field;
}

// The box belongs to the part of its measure group, so ticking it also writes the other fields of
// that measure. The lambdas look the measure up at each call, so the row holds no pointer into an
// object.
TOrvRfgField RfgChosenField(const char* Control, TOrvrfgTypeMesure Kind)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QStringLiteral("Sélection");
    field.Kind = TOrvRfgFieldKind::fkCheck;
    field.Part = RfgMeasureGroup(Kind);
    field.Get = [Kind](TOrvrfgObject& o) {
        TOrvrfgMesure* measure = TOrvRfgEditorLogic::MeasureOf(o, Kind);
        // An object without this measure shows an unchecked box, and the setter below then does
        // nothing.
        return QVariant(measure && measure->IsChecked());
    };
    field.Set = [Kind](TOrvrfgObject& o, const QVariant& v) {
        if (TOrvrfgMesure* measure = TOrvRfgEditorLogic::MeasureOf(o, Kind))
            measure->SetIsChecked(v.toBool());
    };
    return field;
}

// Gives access to the measure's own values rather than a copy, so writes through the pointer reach
// the model. It should not be kept beyond the measure.
TOrvrfgMesInputVar* RfgMeasureInputs(TOrvrfgObject& Object, TOrvrfgTypeMesure Kind)
{
    TOrvrfgMesure* measure = TOrvRfgEditorLogic::MeasureOf(Object, Kind);
    return measure ? &measure->InputVar() : nullptr;
}

// These four rows share the properties part, so editing one writes all four, along with any other
// properties fields an editor adds.
QVector<TOrvRfgField> RfgIdentityFields()
{
    return {RfgTextField("edNom", "Nom", &TOrvrfgObject::Name,
                         [](TOrvrfgObject& o, const QString& v) { o.SetName(v); }),
            RfgTextField("edDescription", "Description", &TOrvrfgObject::Desc,
                         [](TOrvrfgObject& o, const QString& v) { o.SetDesc(v); }),
            RfgTextField("edNoModele", "Numéro de modèle", &TOrvrfgObject::NoModele,
                         [](TOrvrfgObject& o, const QString& v) { o.SetNoModele(v); }),
            RfgTextField("edManufacturier", "Fabricant", &TOrvrfgObject::Manufacturier,
                         [](TOrvrfgObject& o, const QString& v) { o.SetManufacturier(v); })};
}

// Factors are inch-pound units per metric unit: 212 °F gives (212 - 32) / 1.8 = 100 °C, and 10 HP
// gives 10 / 1.341 = about 7.46 kW. A difference of 18 °F, with no offset, gives 10 °C. The table
// is built on the first call and lives until the program ends, so references and row pointers stay
// valid.
const QVector<TOrvRfgUnitRow>& RfgUnitRows()
{
    static const double SquareFeet = 10.763910416708914;
    static const double BtuPerKW = 3412.14163312794;
    static const double HPPerKW = 1.3410221084277332;
    static const QVector<TOrvRfgUnitRow> rows{
        {QStringLiteral("TfrmRfgZone"), QStringLiteral("edTemperature"), QStringLiteral("°F"),
         QStringLiteral("°C"), 1.8, 32, -1},
        {QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("edMesure8TempCondSCT"), QStringLiteral("°F"),
         QStringLiteral("°C"), 1.8, 32, -1},
        {QStringLiteral("TfrmRfgZone"), QStringLiteral("edSuperficiePlancher"), QStringLiteral("pi²"),
         QStringLiteral("m²"), SquareFeet, 0, -1},
        {QStringLiteral("TfrmRfgZone"), QStringLiteral("edSuperficieMurs"), QStringLiteral("pi²"),
         QStringLiteral("m²"), SquareFeet, 0, -1},
        {QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("edCapaciteNominale"), QStringLiteral("Btu/h"),
         QStringLiteral("kW"), BtuPerKW, 0, 1},
        {QStringLiteral("TfrmRfgZone"), QStringLiteral("edMesure23Puissance"), QStringLiteral("HP"),
         QStringLiteral("kW"), HPPerKW, 0, -1},
        {QStringLiteral("TfrmRfgEvaporateur"), QStringLiteral("edPuissanceVentil"), QStringLiteral("HP"),
         QStringLiteral("kW"), HPPerKW, 0, -1},
        {QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("edPompePuissance"), QStringLiteral("HP"),
         QStringLiteral("kW"), HPPerKW, 0, -1},
        {QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("edVentPuissance"), QStringLiteral("HP"),
         QStringLiteral("kW"), HPPerKW, 0, -1},
        {QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edTempSatureeSST"), QStringLiteral("°F"),
         QStringLiteral("°C"), 1.8, 32, -1},
        {QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edTempCondensationSCT"), QStringLiteral("°F"),
         QStringLiteral("°C"), 1.8, 32, -1},
        // A temperature difference: no offset.
        {QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edAugmTempSST"), QStringLiteral("°F"),
         QStringLiteral("°C"), 1.8, 0, 1},
        {QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edPuissanceParCompresseur"),
         QStringLiteral("BHP"), QStringLiteral("kW"), HPPerKW, 0, -1},
        {QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edRefPuissanceParCompresseur"),
         QStringLiteral("BHP"), QStringLiteral("kW"), HPPerKW, 0, -1},
    };
    return rows;
}

// Both names must match exactly, including case, since a field is identified only together with
// its editor.
const TOrvRfgUnitRow* FindRfgUnitRow(const QString& Editor, const QString& Field)
{
    for (const TOrvRfgUnitRow& row : RfgUnitRows())
        if (row.Editor == Editor && row.Field == Field)
            return &row;
    return nullptr;
}
