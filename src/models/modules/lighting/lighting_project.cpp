/*
 * Computes and stores a lighting retrofit: the zones hold luminaires and measures, and Execute
 * turns them into programme records, a bill of materials, the financial aid and error lines. An
 * EOrvException from the zone records, the bill or the aid becomes a text in FExecuteFaults, which
 * validity, error count and error tree read; so that list is cleared first and the error lines are
 * built last. Zones and material lines belong to the project's two lists and reach the database
 * back through the project. GetValues and SetValues write and read the same keyed text.
 * InstallLightingModel registers the class with the module main project.
 */
#include "models/modules/lighting/lighting_project.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/short_codes.h"
#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "framework/template/module_text.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/lighting/lighting_financial_aid.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_workbook_import.h"

#include <limits>

// ---------------------------------------------------------------------------
// Bill of materials

TOrvEclMaterial::TOrvEclMaterial(TOrvEclMaterials* cMaterials) : TOrvObjectOfList(cMaterials), FMaterials(cMaterials)
{
    SetEnabled(true);
}

// Looked up in the database at each call, since the line keeps just the id. It is empty when the
// id has no luminaire with both a lamp type and a category.
QString TOrvEclMaterial::Name() const
{
    return FMaterials->Project()->GetLuminaireName(FIDluminaire);
}

// The order of the items is the stored format that SetLuminaireList reads back by position. A
// first line of 3 luminaires with 2 lamps each and 6 in all gives "1", the name, "3", "2", "6";
// for exit signs the last two are empty.
QStringList TOrvEclMaterial::LuminaireList() const
{
    return {QString::number(RefNo() + 1), Name(), QString::number(FNumberOfLuminaires),
            FIsExitSigns ? QString() : QString::number(FNumberOfLampsPerLuminaire),
            FIsExitSigns ? QString() : QString::number(FNumberOfLamps)};
}

// Item 0, the line number, is not read, because RefNo gives it. The luminaire is found by its name
// and not by an id, so a name the database does not have leaves id 0.
void TOrvEclMaterial::SetLuminaireList(const QString& Value)
{
    TStringList items;
    items.SetCommaText(Value);
    const auto item = [&](int i) { return i < items.Count() ? items.Strings(i) : QString(); };
    FIDluminaire = FMaterials->Project()->FindLuminaireIdByName(item(1));
    FNumberOfLuminaires = StrToIntDef(item(2), 0);
    // Two empty lamp items are the mark of exit signs, so a text of fewer than four items reads as
    // exit signs too. The flag is not reset in the other branch: the line has to be a new one, as
    // NewMaterial makes it.
    if (!item(3).isEmpty() || !item(4).isEmpty()) {
        FNumberOfLampsPerLuminaire = StrToIntDef(item(3), 0);
        FNumberOfLamps = StrToIntDef(item(4), 0);
    } else {
        FIsExitSigns = true;
    }
}

TOrvEclMaterials::TOrvEclMaterials(TOrvEclProject* cProject)
    : TOrvObjectListOf(QStringLiteral("BillOfMaterial"), QStringLiteral("BofM")), FProject(cProject)
{
}

void TOrvEclMaterial::Vlist(TOrvvarList& sl)
{
    TStringList items;
    for (const QString& item : LuminaireList())
        items.Add(item);
    sl.AddNodeAndTitle(Name());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("IDluminaire"), FIDluminaire);
    sl.addFmt(QStringLiteral("NumberOfLampsPerLuminaire"), FNumberOfLampsPerLuminaire);
    sl.addFmt(QStringLiteral("NumberOfLuminaires"), FNumberOfLuminaires);
    sl.addFmt(QStringLiteral("NumberOfLamps"), FNumberOfLamps);
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("LuminaireList"), items.CommaText());
    sl.addFmt(QStringLiteral("IsExitSigns"), FIsExitSigns, false);
    sl.SetGoSort(false);
}

int TOrvEclMaterials::NumberOfLuminaires() const
{
    int total = 0;
    for (const TOrvEclMaterial* line : *this)
        total = detail::CheckedAdd(total, line->NumberOfLuminaires(), QStringLiteral("des luminaires"));
    return total;
}

// Lines of exit signs add 0 here, because Execute never gives them a lamp count.
int TOrvEclMaterials::NumberOfLamps() const
{
    int total = 0;
    for (const TOrvEclMaterial* line : *this)
        total = detail::CheckedAdd(total, line->NumberOfLamps(), QStringLiteral("des lampes"));
    return total;
}

// Two zones with the same luminaire, 10 with 20 lamps and 4 with 8, end in one line of 14
// luminaires and 28 lamps. When a sum goes beyond 32 bits the exception leaves the list as far as
// it was built; the project's Execute turns it into a fault.
void TOrvEclMaterials::Execute()
{
    Clear();
    for (TOrvEclZone* zone : FProject->Zones()) {
        if (!zone->IsValid() || !zone->IsModifiyingInstallation())
            continue;
        const TOrvEclLuminaire& after = zone->LumiAfter();
        TOrvEclMaterial* line = nullptr;
        for (TOrvEclMaterial* candidate : *this)
            // Exit signs keep lines of their own: a line of exit signs shows
            // no lamps, which would hide those of other zones.
            if (candidate->IDluminaire() == after.DBlumID() &&
                candidate->NumberOfLampsPerLuminaire() == after.NumberOfLampsPerLuminaire() &&
                candidate->IsExitSigns() == zone->IsSecurity()) {
                line = candidate;
                break;
            }
        // A new line gets the values the search above compares and starts with counts of 0, so the
        // additions below serve new and found lines alike.
        if (!line) {
            line = FProject->NewMaterial();
            line->SetIDluminaire(after.DBlumID());
            line->SetNumberOfLampsPerLuminaire(after.NumberOfLampsPerLuminaire());
        }
        // The flag is part of what the search compares: it must be set before the next zone looks
        // for its line.
        if (zone->IsSecurity())
            line->SetIsExitSigns(true);
        else
            line->SetNumberOfLamps(detail::CheckedAdd(line->NumberOfLamps(), after.NumberOfLamps(),
                                                      QStringLiteral("des lampes")));
        line->SetNumberOfLuminaires(detail::CheckedAdd(line->NumberOfLuminaires(), after.NumberOfLuminaires(),
                                                       QStringLiteral("des luminaires")));
    }
}

// The totals are checked sums, so the listing can raise EOrvException just as they do.
void TOrvEclMaterials::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("NumberOfLuminaires"), NumberOfLuminaires());
    sl.addFmt(QStringLiteral("NumberOfLamps"), NumberOfLamps());
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------
// Project

TOrvEclProject::TOrvEclProject()
    : FZones(std::make_unique<TOrvEclZones>(this)), FBillOfMaterial(std::make_unique<TOrvEclMaterials>(this)),
      Fdbase(EclLibrary().RequireDatabase())
{
    SetTypeOf(TOrvPmeProjectType::pptEclairage);
    // A copy taken at construction: a later change of the library's rate does not reach a project
    // that already exists.
    FInstallationHourlyRate = EclLibrary().Values().InstallationHourlyRate;
    // Records of one programme code merge into one.
    EEEmeasures().SetDuplicateMes(false);
}

// Members are destroyed in reverse order of declaration, which would take Fdbase before the two
// lists. Emptying them here lets zones and lines go while the whole project still stands behind
// their back pointers.
TOrvEclProject::~TOrvEclProject()
{
    FZones->Clear();
    FBillOfMaterial->Clear();
}

// Without a main project the answer is false.
bool TOrvEclProject::UnitesSI() const
{
    return MainProject() && MainProject()->UnitesSI();
}

// The counter moves on with each name tried and never goes back, so the number of a deleted zone
// is not given again. With the counter at 1 and a zone already called "zone no 1", the new one
// becomes "Zone no 2" and the counter stands at 3. The list owns the zone; the caller gets a plain
// pointer.
TOrvEclZone* TOrvEclProject::NewZone()
{
    auto zone = std::make_unique<TOrvEclZone>(FZones.get());
    QString name;
    bool taken = true;
    while (taken) {
        name = QStringLiteral("Zone no ") + QString::number(FCptZone++);
        taken = false;
        for (const TOrvEclZone* other : *FZones)
            if (other->Name().compare(name, Qt::CaseInsensitive) == 0)
                taken = true;
    }
    TOrvEclZone* added = FZones->GetItem(FZones->Add(std::move(zone)));
    added->SetName(name);
    // The ids in use are collected so that the new code can differ from them. The main project
    // makes the code when there is one; a project standing alone makes its own.
    TStringList ids;
    for (const QString& id : FZones->GetXmlIDs())
        ids.Add(id);
    added->SetXmlID(MainProject() ? MainProject()->NewCode(ids) : NewUniqueCode(&ids));
    return added;
}

// The list owns the line, and the bill's Execute clears the list, so a pointer from here must not
// be kept across an Execute.
TOrvEclMaterial* TOrvEclProject::NewMaterial()
{
    return FBillOfMaterial->GetItem(FBillOfMaterial->Add(std::make_unique<TOrvEclMaterial>(FBillOfMaterial.get())));
}

TOrvEclMaterial* TOrvEclProject::NewMaterial(const QString& cInit)
{
    TOrvEclMaterial* line = NewMaterial();
    line->SetLuminaireList(cInit);
    return line;
}

const TXMLLuminaireType* TOrvEclProject::GetLuminaire(int ID) const
{
    return Fdbase->Get_Luminaires().Get_LuminaireByID(ID);
}

// Lamp type, one space, lamp category. FindLuminaireIdByName compares with this very text and
// stored material lines hold it, so changing its form would make lines already stored lose their
// luminaire.
QString TOrvEclProject::GetLuminaireName(int ID) const
{
    const TXMLLuminaireType* luminaire = GetLuminaire(ID);
    if (!luminaire || !luminaire->Get_LampType() || !luminaire->Get_LampCategorie())
        return QString();
    return luminaire->Get_LampType()->Get_Name() + QLatin1Char(' ') + luminaire->Get_LampCategorie()->Get_Name();
}

QString TOrvEclProject::GetLuminaireAbrev(int ID) const
{
    const TXMLLuminaireType* luminaire = GetLuminaire(ID);
    if (!luminaire || !luminaire->Get_LampType() || !luminaire->Get_LampCategorie())
        return QString();
    return luminaire->Get_LampType()->Get_Abrev() + QLatin1Char(' ') + luminaire->Get_LampCategorie()->Get_Abrev();
}

// The match is exact, including case, and the first luminaire of that name wins. An empty name
// finds nothing, since a joined name holds at least its space.
int TOrvEclProject::FindLuminaireIdByName(const QString& cName) const
{
    for (const TXMLLuminaireType& luminaire : Fdbase->Get_Luminaires()) {
        if (!luminaire.Get_LampType() || !luminaire.Get_LampCategorie())
            continue;
        if (GetLuminaireName(luminaire.Get_ID()) == cName)
            return luminaire.Get_ID();
    }
    return 0;
}

// The first luminaire with both ids wins.
int TOrvEclProject::FindLuminaireIdByTypCatID(int cTypID, int cCatId) const
{
    for (const TXMLLuminaireType& luminaire : Fdbase->Get_Luminaires()) {
        if (!luminaire.Get_LampType() || !luminaire.Get_LampCategorie())
            continue;
        if (luminaire.Get_lampTypeID() == cTypID && luminaire.Get_lampCategeoryID() == cCatId)
            return luminaire.Get_ID();
    }
    return 0;
}

// While locked, when Execute does nothing either, the base class gives the number; otherwise it is
// the fixed one here.
QString TOrvEclProject::GetVersionNumber() const
{
    return Locked() ? TOrvPmeCustomProject::GetVersionNumber() : QStringLiteral("110");
}

// The verdict is computed once and kept until the validated flag is dropped. Code that changes
// what it rests on has to drop the flag, as Execute does after recording faults; otherwise the old
// answer stays.
bool TOrvEclProject::GetIsValid() const
{
    if (!IsValidated()) {
        FIsValidCache = FZones->IsValid() && FExecuteFaults.isEmpty();
        const_cast<TOrvEclProject*>(this)->SetIsValidated(true);
    }
    return FIsValidCache;
}

int TOrvEclProject::GetNbErrors() const
{
    return FZones->NbErrors() + static_cast<int>(FExecuteFaults.size());
}

// The order matters: the faults of the last pass go first, the steps that can add new ones follow,
// and ExecuteErrors comes after them because it copies the faults into the error lines. The bill
// and the aid have a handler each, so a failure in one does not keep the other from running.
// Exceptions other than EOrvException pass through to the caller.
void TOrvEclProject::Execute()
{
    if (Locked())
        return;
    FExecuteFaults.clear();
    TOrvPmeCustomProject::Execute();
    ExecuteMeasures();
    try {
        FBillOfMaterial->Execute();
    } catch (const EOrvException& e) {
        FExecuteFaults.append(QStringLiteral("Liste de matériel : ") + e.Message());
    }
    if (TOrvPmeCustomFinancialAid* aid = FinancialAid()) {
        try {
            aid->Execute();
        } catch (const EOrvException& e) {
            FExecuteFaults.append(QStringLiteral("Aide financière : ") + e.Message());
        }
    }
    ExecuteErrors();
    AddWarnings();
    // The validity was taken before the faults of this pass were known.
    if (!FExecuteFaults.isEmpty())
        SetIsValidated(false);
}

// Faults are appended and not cleared here; Execute does that before the call. The handler sits
// inside the loop, so a zone whose figures are out of range becomes a fault under its name and the
// zones after it are still reported.
void TOrvEclProject::ExecuteMeasures()
{
    TOrvPmeCustomProject::ExecuteMeasures();
    for (TOrvEclZone* zone : *FZones) {
        if (!zone->IsValid())
            continue;
        try {
            ExecuteZoneMeasures(*zone);
        } catch (const EOrvException& e) {
            FExecuteFaults.append(zone->LongName() + QStringLiteral(" : ") + e.Message());
        }
    }
    TOrvPmeOwnEEEmeasures& records = EEEmeasures();
    // The correction below needs a first record to carry it.
    if (records.Count() == 0)
        return;
    // Rounding each record must not change the project's total.
    try {
        TOrvPmeEEEmeasure* first = records.GetItem(0);
        // The first record takes the whole difference between the zones' total and the records'
        // sum, which comes from rounding and from parts below 1 kWh. With records of 10 and 10 and
        // a zone total of 21, it becomes 10 + 21 - 20 = 11. The cast makes the sum run in 64 bits,
        // so that the range test sees the true value before it is narrowed to int.
        const qint64 corrected =
            static_cast<qint64>(first->KwhSavings()) + FZones->kWhSavings() - records.KwhSavings();
        if (corrected < std::numeric_limits<int>::min() || corrected > std::numeric_limits<int>::max())
            throw EOrvException(
                QStringLiteral("Valeur hors limites : les économies corrigées (%1) dépassent les "
                               "entiers de 32 bits.")
                    .arg(corrected));
        first->SetKwhSavings(static_cast<int>(corrected));
    } catch (const EOrvException& e) {
        FExecuteFaults.append(e.Message());
    }
}

// Splits a zone's savings into the luminaires' part, the controls' part and two-level lighting, so
// that the parts add up to the zone's total again. The results of FindByType are used without a
// null test: the zone must hold its six measures.
void TOrvEclProject::ExecuteZoneMeasures(TOrvEclZone& Zone)
{
    using enum TOrveclOptimizationMeasureType;
    const TOrvEclOptimizationMeasures& measures = Zone.Measures();
    const double detectors = measures.FindByType(ecomDP)->KwhSavings();
    const double central = measures.FindByType(ecomCC)->KwhSavings();
    const double twoLevels = measures.FindByType(ecom2N)->KwhSavings();
    const double det = measures.DetectorsSavings();
    const double reference = Zone.ReferenceConsumption();
    // Receives what is left once the controls and two-level lighting are taken off, as these are
    // reported below under codes of their own. With zone savings of 1000, det 300 and no two-level
    // lighting, 700 go here.
    AddZoneMeasure(-1, Zone.HalvekNode(), Zone, Zone.KwhSavings() - det - twoLevels, reference);
    // Both divisions below need this test, as det is a divisor itself and is the larger of the two
    // savings that make up the other divisor.
    if (det > 0) {
        // The controls share the detectors' savings in proportion to their own.
        const double ratio = det / (detectors + central);
        // Detectors 300 and central 100 give det 300 and ratio 0.75, so the records get 225 and
        // 75, together 300 again. In a regulation zone the reference is split the same way: 8000
        // becomes 6000 and 2000. In other zones r is 0 and the controls report no reference, since
        // the call above already passes the whole of it.
        const double r = Zone.IsRegulation() ? ratio : 0;
        AddZoneMeasure(100, nullptr, Zone, central * ratio, reference * central * r / det);
        AddZoneMeasure(101, nullptr, Zone, detectors * ratio, reference * detectors * r / det);
    }
    // Uses the same code as the detectors, so the savings join that record when there is one. The
    // reference is 0 because the first call already passes it. A zone without two-level lighting
    // passes 0 kWh, which AddZoneMeasure drops.
    AddZoneMeasure(101, nullptr, Zone, twoLevels, 0);
}

void TOrvEclProject::AddZoneMeasure(int BeforeID, const TXMLCodeHalvekType* Node, const TOrvEclZone& Zone,
                                    double kWh, double Reference)
{
    // Zero and negative savings end here as well, before a code is looked up, so they cannot cause
    // a fault about a missing code.
    if (kWh < 1)
        return;
    const TXMLCodeHalvekType* code = Node;
    if (!code) {
        try {
            // A lookup that raises EConvertError and one that returns null end alike, in the fault
            // below.
            code = Fdbase->Get_CodesHalvek().Get_CodeByID(BeforeID, -1);
        } catch (const EConvertError&) {
            code = nullptr;
        }
    }
    if (!code) {
        FExecuteFaults.append(Zone.LongName() +
                              QStringLiteral(" : aucun code de mesure (%1, -1) dans la base de données de "
                                             "l'éclairage ; ces économies ne sont pas rapportées.")
                                  .arg(BeforeID));
        return;
    }
    // Both figures are rounded and checked before AddMeasure, so one that is out of range raises
    // without leaving a half-filled record.
    const int kwh = detail::CheckedRound(kWh, QStringLiteral("des économies du code ") + code->Get_Code());
    const int reference = detail::CheckedRound(
        Reference, QStringLiteral("de la consommation de référence du code ") + code->Get_Code());
    // Records of one code are merged, so this may be a record that other zones have already
    // filled; that is why the equipment text below is extended and not replaced.
    TOrvPmeEEEmeasure* record =
        EEEmeasures().AddMeasure(code->Get_Text(), code->Get_Code(), kwh, reference, -1, -1);
    // The equipment text is a one-line label of the record's stored section.
    QString name = Zone.Name();
    // The pair "\r\n" is replaced first; otherwise such a line break would leave two spaces
    // instead of one.
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    TOrvPmeInfoMeasure& info = record->Info();
    // Two zones under one code read "Zone no 1; Zone no 2".
    info.SetEquipment(info.Equipment().isEmpty() ? name : info.Equipment() + QStringLiteral("; ") + name);
}

// The lines are copies of the texts: a fault recorded after this call shows up at the next one.
void TOrvEclProject::ExecuteErrors()
{
    TOrvPmeCustomProject::ExecuteErrors();
    for (const TOrvEclZone* zone : *FZones) {
        const TOrveclMsgValidationList& messages = zone->ErrorsList();
        for (int i = 0; i < messages.Count(); ++i)
            ListErrors().Add(messages.Strings(i));
    }
    for (const QString& fault : FExecuteFaults)
        ListErrors().Add(fault);
}

// The count covers zones and faults in whatever mode, but child nodes are added in modes 0 and 2
// alone. Without a root node nothing is counted and the result is 0.
int TOrvEclProject::GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode)
{
    const IOrvPmeErrorTree::TNode root = GetErrorsObjectsRoot(Nodes, mode);
    if (root == IOrvPmeErrorTree::NoNode)
        return 0;
    const bool detailed = mode == 0 || mode == 2;
    int total = 0;
    for (TOrvEclZone* zone : *FZones) {
        const int n = zone->NbErrors();
        if (n > 0 && detailed) {
            const IOrvPmeErrorTree::TNode node =
                Nodes.AddChild(root,
                               zone->LongName() + QStringLiteral("  ( %1 ").arg(n) + PmeLibString(9) +
                                   (n >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(" )"),
                               zone);
            // Reads ErrorsList by index up to NbErrors, so the zone's count must not exceed the
            // length of that list.
            for (int j = 0; j < n; ++j)
                Nodes.AddChild(node,
                               QString::number(j + 1) + QStringLiteral(": ") + zone->ErrorsList().Strings(j),
                               zone);
        }
        total += n;
    }
    for (const QString& fault : FExecuteFaults) {
        if (detailed)
            Nodes.AddChild(root, fault, this);
        ++total;
    }
    // Comes last because the root shows the total, which is known once zones and faults have been
    // counted.
    TOrvPmeMainProject::SetNodeNbErrors(Nodes, root, total);
    return total;
}

void TOrvEclProject::Vlist(TOrvvarList& sl)
{
    TOrvPmeCustomProject::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("TOrvEclProject"));
    sl.addFmt(QStringLiteral("InstallationHourlyRate"), FInstallationHourlyRate, TOrvNumFmt{.Decimals = 2});
    FZones->Vlist(sl);
    FBillOfMaterial->Vlist(sl);
    sl.DecLevel(1);
}

// The zones read from their own variable lists, which must be filled before this call, as
// SetValues does. What they had to change is appended to FLoadWarnings.
void TOrvEclProject::LoadVar()
{
    TOrvPmeCustomProject::LoadVar();
    FZones->LoadVar(FLoadWarnings);
}

void TOrvEclProject::SaveVar()
{
    FZones->SaveVar();
}

TStringList TOrvEclProject::GetValues()
{
    // The base class writes its part into Values() first; the list it returns is not used, because
    // the full text is built from Values() at the end.
    TOrvPmeCustomProject::GetValues();
    TOrvMemIniFile& values = Values();
    values.WriteInteger(TagIni(), QStringLiteral("NBZ"), FZones->Count());
    values.WriteInteger(TagIni(), QStringLiteral("NBM"), FBillOfMaterial->Count());
    // A zone's name may hold a line break: its values are written as free
    // texts, which keeps them on one line.
    for (TOrvEclZone* zone : *FZones) {
        const TOrvvarList& variables = zone->SLvar();
        for (int i = 0; i < variables.Count(); ++i) {
            const QString& line = variables.Strings(i);
            if (line.trimmed().isEmpty())
                continue;
            // The split is at the first equal sign, so a value may contain more of them: "A=b=c"
            // gives key A and value "b=c". A line without one is written whole under an empty key.
            const qsizetype equal = line.indexOf(u'=');
            detail::WriteModuleText(values, zone->Tag(), equal < 0 ? QString() : line.left(equal),
                                    equal < 0 ? line : line.mid(equal + 1));
        }
    }
    for (const TOrvEclMaterial* line : *FBillOfMaterial) {
        TStringList items;
        for (const QString& item : line->LuminaireList())
            items.Add(item);
        // The keys are BofM0, BofM1 and so on, from the line's position; SetValues rebuilds the
        // same keys by counting.
        values.WriteString(QStringLiteral("BofM"), line->Tag(), items.CommaText());
    }
    return detail::ModuleTextLines(values);
}

void TOrvEclProject::SetValues(const TStringList& sl)
{
    TOrvPmeCustomProject::SetValues(sl);
    FLoadWarnings.clear();
    TOrvMemIniFile& values = Values();
    // Counts are only claims of the text: no more zones than it has
    // sections (each zone has its own), no more material lines than keys of
    // "BofM"; a larger count is a load warning, not millions of objects.
    const auto bounded = [&](const char* key, int held, const QString& what) {
        // A count of 500 in a text with 12 sections gives 12 and a warning. A missing count reads
        // as 0, and a negative one passes through, which makes the loops below run zero times.
        const int stored = values.ReadInteger(TagIni(), QString::fromLatin1(key), 0);
        if (stored <= held)
            return stored;
        FLoadWarnings.append(
            QStringLiteral("Le texte annonce %1 %2 mais n'en contient que %3 : seuls ceux-ci "
                           "sont lus.")
                .arg(stored)
                .arg(what)
                .arg(held));
        return held;
    };
    // All sections are counted, not just those of zones, so this is an upper limit and not the
    // exact number of zones.
    const int zones = bounded("NBZ", static_cast<int>(values.ReadSections().size()), QStringLiteral("zones"));
    for (int i = 0; i < zones; ++i) {
        // The zone has to exist first, as its tag names the section to read. The name NewZone
        // gives it is provisional until LoadVar reads the stored values.
        TOrvEclZone* zone = NewZone();
        for (const QString& name : values.ReadSection(zone->Tag()))
            zone->SLvar().Add(name + u'=' + detail::ReadModuleText(values, zone->Tag(), name));
    }
    const int lines = bounded("NBM", static_cast<int>(values.ReadSection(QStringLiteral("BofM")).size()),
                              QStringLiteral("lignes de matériel"));
    for (int i = 0; i < lines; ++i)
        NewMaterial(values.ReadString(QStringLiteral("BofM"), QStringLiteral("BofM") + QString::number(i), QString()));
    // Runs after the loops, when the variable lists of all the zones are filled.
    LoadVar();
    values.Clear();
}

void InstallLightingModel()
{
    // Called for its effect: it installs the lighting part of the module library, and the returned
    // object is not needed here.
    EclLibrary();
    TOrvPmeModelClasses classes;
    classes.NewProject = [] { return std::make_unique<TOrvEclProject>(); };
    classes.NewAid = [](TOrvPmeCustomProject& Project) -> std::unique_ptr<TOrvPmeCustomFinancialAid> {
        // The cast gives null for a project of another class; the function is registered for
        // lighting projects, which NewProject above creates.
        return std::make_unique<TOrveclFinancialAid>(dynamic_cast<TOrvEclProject*>(&Project));
    };
    classes.ImportWorkbook = ImportLightingWorkbook;
    SetPmeModelClasses(TOrvPmeProjectType::pptEclairage, std::move(classes));
}

// Registers empty functions for the project type and takes its part reader out of the module
// library, so neither refers to the lighting model afterwards.
void UninstallLightingModel()
{
    SetPmeModelClasses(TOrvPmeProjectType::pptEclairage, {});
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptEclairage, nullptr);
}
