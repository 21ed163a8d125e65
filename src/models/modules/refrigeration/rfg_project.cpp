/*
 * Keeps a refrigeration project as six typed lists inside one component container, and calculates
 * it, reports on it, and loads and saves it as sectioned text. Execute refreshes the compressors'
 * attributions, runs the components, then derives warnings, programme measures and errors from
 * their results. GetValues and SetValues mirror each other: active objects are numbered without
 * gaps in the text, and reading rebuilds objects first, then links, then measures, because a
 * measure is found through its owner. Keys the model does not own are carried from a load to the
 * next save. The container owns the lists; the project holds plain typed pointers to them.
 */
#include "models/modules/refrigeration/rfg_project.h"

#include "framework/base/number_format.h"
#include "framework/base/short_codes.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace
{

using enum TOrvrfgComponentType;

// Section of the diagram settings. IsModelSection does not match it, so its keys are also kept as
// foreign values, and those that DiagramFields does not write come back on the next save.
const QString kGraf = QStringLiteral("GRAF");

// Where a stored measure belongs: its owner, kind and index among the
// owner's measures of that kind.
struct TMeasurePlace
{
    QString Owner;
    // Stays -1 when the text gives no kind, which ReadMeasures rejects instead of taking the entry
    // for kind 0.
    int Kind = -1;
    int Index = 0;

    static const TOrvFieldTable<TMeasurePlace>& StoredFields()
    {
        static const auto table = TOrvFieldTable<TMeasurePlace>()
                                      .Plain("IDOBJ", &TMeasurePlace::Owner)
                                      .Integer("NOMES", &TMeasurePlace::Kind, -1)
                                      .Integer("IDXMES", &TMeasurePlace::Index, 0);
        return table;
    }
};

// Sections that the model writes whole on every save: the index, the
// object sections of every component tag, and the base's measure records.
bool IsModelSection(const QString& Section)
{
    // The anchors make the whole name count: "XZONE3.ATTRB" and "MES12" match, while "ZONE"
    // without a number or "ZONE3B" do not and are treated as foreign. The static pattern is
    // compiled once.
    static const QRegularExpression pattern(
        QStringLiteral("^(XIND|X?(PROJ|ZONE|EVAP|COMP|COND|MESU|IND)\\d+(\\.ATTRB)?|MES\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(Section).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------------------

TOrvrfgSummaryTree::TNode TOrvrfgSummaryTree::AddChild(TNode Parent, const QString& Text, int Data,
                                                       TOrvrfgObject* Object)
{
    // A node is simply the item's index. Items are appended and keep their place, so a node stays
    // usable while the tree grows, which a pointer to an item would not.
    FItems.push_back(TItem{Parent, Text, Data, Object});
    return static_cast<TNode>(FItems.size()) - 1;
}

// Scans all items and returns a separate vector in order of insertion, so a caller may add nodes
// while walking the result. Passing NoNode gives the roots.
std::vector<TOrvrfgSummaryTree::TNode> TOrvrfgSummaryTree::Children(TNode Parent) const
{
    std::vector<TNode> children;
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].Parent == Parent)
            children.push_back(i);
    return children;
}

// ---------------------------------------------------------------------------

TOrvPmeModelClasses RfgModelClasses()
{
    TOrvPmeModelClasses classes;
    classes.NewProject = [] { return std::make_unique<TOrvrfgProject>(); };
    // The cast is unchecked: this factory must only be given a project made by NewProject above.
    classes.NewAid = [](TOrvPmeCustomProject& Project) -> std::unique_ptr<TOrvPmeCustomFinancialAid> {
        return std::make_unique<TOrvrfgFinancialAid>(&static_cast<TOrvrfgProject&>(Project));
    };
    return classes;
}

void RegisterRfgModel()
{
    SetPmeModelClasses(TOrvPmeProjectType::pptRefrigeration, RfgModelClasses());
}

// Undoes the registration by storing an empty set of factories, and also drops the part reader
// held for this project type.
void UnregisterRfgModel()
{
    SetPmeModelClasses(TOrvPmeProjectType::pptRefrigeration, {});
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptRefrigeration, nullptr);
}

// The order of the add calls is the order in which the loops over the components visit the lists.
// Measures come last, after the kinds of object that own them. ResetDrawValues must follow the
// calls, since it also passes through the container to the lists.
TOrvrfgProject::TOrvrfgProject() : FComponents(std::make_unique<TOrvrfgObjectsList>(this))
{
    TOrvrfgObjectsList* components = FComponents.get();
    // Each list is kept under its own type as it is handed over.
    const auto add = [components](auto list) {
        // Taken before the move, because the unique pointer is empty afterwards. The container
        // becomes the owner and the project keeps this pointer with its full type.
        auto* kept = list.get();
        components->Add(std::move(list));
        return kept;
    };
    FProjectItems = add(std::make_unique<TOrvrfgProjectItems>(components));
    FZones = add(std::make_unique<TOrvrfgZones>(components));
    FEvaporateurs = add(std::make_unique<TOrvrfgEvaporateurs>(components));
    FCompresseurs = add(std::make_unique<TOrvrfgCompresseurs>(components));
    FCondenseurs = add(std::make_unique<TOrvrfgCondenseurs>(components));
    FMesures = add(std::make_unique<TOrvrfgOwnMesures>(components, TOrvrfgMesuresListType::rmltGeneric));
    ResetDrawValues();
    EEEmeasures().SetDuplicateMes(false);
}

TOrvrfgProject::~TOrvrfgProject()
{
    // Empties the lists in the destructor body, while the project's own members still exist; they
    // are destroyed only after the body ends.
    FComponents->Clear();
}

// Null when there is no financial aid or when it is of another class, so callers must test the
// result.
TOrvrfgFinancialAid* TOrvrfgProject::AppFin() const
{
    return dynamic_cast<TOrvrfgFinancialAid*>(FinancialAid());
}

void TOrvrfgProject::ExecuteReferenceStep()
{
    // The reference curve of a version-3 project follows the compressors'
    // lowest suction temperature and the zones' total load.
    if (TOrvrfgProjectItem* item = Info())
        item->ExecuteReference();
}

// The project's general data is the first entry of its own list. Callers test for null because the
// list is empty between Clear and the next NewObject or load.
TOrvrfgProjectItem* TOrvrfgProject::Info() const
{
    return static_cast<TOrvrfgProjectItem*>(FProjectItems->First());
}

bool TOrvrfgProject::UnitesSI() const
{
    return MainProject() && MainProject()->UnitesSI();
}

bool TOrvrfgProject::IsNewInstallation() const
{
    return Info() && Info()->TypeOfProj() == TOrvProjectType::ptNewConstruction;
}

// Switching version changes which measures exist. Going to version 3 removes the kinds not enabled
// there, and the others only refresh their enabled state; CreateMesures then runs on each object
// so that it can complete its set. Setting the same value again does nothing.
void TOrvrfgProject::SetIsV3(bool Value)
{
    if (FIsV3 == Value)
        return;
    FIsV3 = Value;
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        // The measures are reached through their owners below, so their own list is not walked
        // while RemoveObject changes it.
        if (list == FMesures)
            continue;
        for (int i = 0; i < list->Count(); ++i) {
            TOrvrfgObject* object = list->GetItem(i);
            // Runs backwards so that a removal does not shift the measures still to be visited.
            for (int m = object->Mesures().Count() - 1; m >= 0; --m) {
                TOrvrfgMesure* measure = object->Mesures().GetItem(m);
                if (FIsV3 && !RfgMeasureRow(measure->TypeOfMes()).EnabledV3)
                    FMesures->RemoveObject(measure);
                else
                    measure->UpdateEnabMes();
            }
            object->CreateMesures();
        }
    }
}

void TOrvrfgProject::ResetDrawValues()
{
    FDrawOrig = QPoint();
    FDrawDXY = 32;
    FDrawOptions = TOrvrfgDrawOptions{TOrvrfgDrawOption::doNames};
    FDrawNoPeriod = -1;
    FComponents->ResetDrawValues();
}

QString TOrvrfgProject::NewCode(const TOrvrfgObjects& List) const
{
    // An attribution line names its zone by the ID and a number with nothing
    // between them: a code that begins another ID, or that another begins,
    // could make a line readable as either zone's, so it is drawn again. An
    // ID that begins every code of the moment (a short one of a text written
    // elsewhere, "Q" all through 2026) cannot be avoided: after a few draws
    // the code stays, and its lines are read as the longer ID's.
    constexpr int Draws = 16;
    const auto clashes = [&List](const QString& Code) { return List.IDClashes(Code); };
    const auto taken = [&List](const QString& Id) { return List.IDExists(Id); };
    QString code;
    // The empty code forces the first draw. The taken test lets the generator refuse an ID already
    // in the list, while the wider clash test is made here on the result. The sixteenth code is
    // returned even if it still clashes.
    for (int draw = 0; draw < Draws && (code.isEmpty() || clashes(code)); ++draw)
        code = MainProject() ? MainProject()->NewCode(taken) : NewUniqueCode(taken);
    return code;
}

TOrvrfgObject* TOrvrfgProject::NewObject(TOrvrfgComponentType TypeOf)
{
    TOrvrfgObjects* list = FComponents->GetListByType(TypeOf);
    if (!list)
        return nullptr;
    TOrvrfgObject* object = list->AddObject(NewCode(*list));
    if (!object)
        return nullptr;
    // The new object is already counted, so Count() - 1 is its zero-based position: the third zone
    // is formatted with 2. The description starts as a copy of the name.
    object->SetName(FormatRfgKey(TypeOf, 2, list->Count() - 1));
    object->SetDesc(object->Name());
    InitVar();
    return object;
}

void TOrvrfgProject::Clear(bool cDraw)
{
    if (cDraw)
        ResetDrawValues();
    FComponents->Clear();
}

void TOrvrfgProject::InitLinks()
{
    FComponents->InitLinks();
}

// Returns a fraction, not a percentage. Outside version 3 a nonzero Efficiency wins: 85 gives
// 0.85. Otherwise the curve is used: Power 1 gives 0.47 - 0.003 + 84.46 = 84.927, cut to 84.9 and
// returned as 0.849. Power 0 leaves only the constant term, 0.47, cut to 0.4 and returned as
// 0.004.
double TOrvrfgProject::GetPolyValue(double Efficiency, double Power) const
{
    if (Efficiency != 0 && !FIsV3)
        return Efficiency / 100;
    // Long double: the percentage is cut after its first decimal, and a
    // value such as 849.27 must not come out one step lower.
    const long double p = Power;
    long double s = 0;
    s += 0.47L * std::pow(p, 0.0L);
    s += -0.003L * std::pow(p, 1.0L);
    s += 84.46L * std::pow(p, 0.022L);
    return static_cast<double>(std::trunc(s * 10) / 10 / 100);
}

QString TOrvrfgProject::GetIDrefrigerant(TOrvrfgIDrefrigerant Id)
{
    if (Id == TOrvrfgIDrefrigerant::rrIndefini)
        return CaptionOf(RfgUndefinedRefrigerantCaption, 0);
    if (Id == TOrvrfgIDrefrigerant::rrAutre)
        return CaptionOf(RfgOtherRefrigerantCaption, 0);
    return RfgRefrigerantName(Id);
}

void TOrvrfgProject::ErrList(TOrvrfgVarList& List)
{
    List.Clear();
    FComponents->ErrList(List);
}

// Builds three levels under the root: group, kind of measure, then one leaf per measure naming its
// owner. Only active and valid measures are listed. The counts are added to the captions at the
// end, because kinds are matched by their text while the tree is being filled.
void TOrvrfgProject::SommaireMesures(TOrvrfgSummaryTree& Tree)
{
    Tree.Clear();
    const auto root = Tree.AddChild(TOrvrfgSummaryTree::NoNode, FMesures->TagName());
    std::array<TOrvrfgSummaryTree::TNode, 3> groups{};
    for (int g = 0; g < 3; ++g)
        groups[static_cast<std::size_t>(g)] = Tree.AddChild(root, RfgCaptionLine(rctMesure, 21 + g));
    for (int i = 0; i < FMesures->Count(); ++i) {
        TOrvrfgMesure* measure = FMesures->GetItem(i);
        const int listKind = static_cast<int>(measure->TypeOfMesList());
        // List kinds 2, 3 and 4 map to groups 0, 1 and 2; any other kind is left out of the
        // summary.
        if (listKind < 2 || listKind > 4 || !measure->IsActiveAndValid())
            continue;
        const auto group = groups[static_cast<std::size_t>(listKind - 2)];
        const QString text = measure->LongNameTypeMes();
        TOrvrfgSummaryTree::TNode kindNode = TOrvrfgSummaryTree::NoNode;
        for (auto child : Tree.Children(group))
            if (Tree.Item(child).Text == text)
                kindNode = child;
        if (kindNode == TOrvrfgSummaryTree::NoNode)
            kindNode = Tree.AddChild(group, text, -1);
        else
            Tree.Item(kindNode).Data -= 1;
        TOrvrfgObject* owner = measure->OwnerObject();
        Tree.AddChild(kindNode, owner ? owner->LongName() : QString(), 0, owner);
    }
    const auto withCount = [&Tree](TOrvrfgSummaryTree::TNode node, int count) {
        Tree.Item(node).Text += QStringLiteral("   [") + QString::number(count) + u']';
    };
    // Each group shows the sum of its kinds and the root the sum of its groups: kinds of 2 and 3
    // in one group give [5] there.
    int total = 0;
    for (auto group : groups) {
        int sum = 0;
        for (auto kind : Tree.Children(group)) {
            const int count = std::abs(Tree.Item(kind).Data);
            withCount(kind, count);
            sum += count;
        }
        withCount(group, sum);
        total += sum;
    }
    withCount(root, total);
}

void TOrvrfgProject::AddEEEmeasures()
{
    // One record per programme code, except that two kinds sharing a code
    // (subcooling and the economizer) keep a record each: the kind each
    // record stands for.
    std::vector<std::pair<TOrvPmeEEEmeasure*, TOrvrfgTypeMesure>> kinds;
    // The consumption and savings belong to the whole project, so the first active and valid
    // measure alone carries them and the later ones add zeros. With a reference of 1000 and
    // savings of 200, the records still total 1000 and 200 however many measures there are.
    bool first = true;
    for (int i = 0; i < FMesures->Count(); ++i) {
        TOrvrfgMesure* measure = FMesures->GetItem(i);
        if (!measure->IsActive() || !measure->IsValid())
            continue;
        int reference = 0;
        int savings = 0;
        if (first && FinancialAid()) {
            reference = FinancialAid()->GetReferenceConsumption();
            savings = FinancialAid()->GetTotalKwhSavings();
        }
        first = false;
        TOrvPmeEEEmeasure* record = nullptr;
        bool codeTaken = false;
        // Looks for a record of the same code and the same kind. A code match alone only sets
        // codeTaken, and the search goes on, since a later entry may hold the right kind.
        for (const auto& [held, kind] : kinds) {
            if (held->HalvekCode() != measure->CODmes())
                continue;
            codeTaken = true;
            if (kind == measure->TypeOfMes()) {
                record = held;
                break;
            }
        }
        if (record) {
            // As the list does for the first record of a code.
            record->SetNumberOf(detail::CheckedAdd(record->NumberOf(), 1, QStringLiteral("NumberOf")));
            record->AddFigures(0, savings, reference, reference, reference - savings);
        } else if (codeTaken) {
            // AddMeasure is avoided here because the code is already held by another kind;
            // AppendRecord starts a record of its own, which then receives the figures.
            record = EEEmeasures().AppendRecord(measure->GetName(), measure->CODmes(), 0, 0);
            record->AddFigures(0, savings, reference, reference, reference - savings);
        } else {
            record =
                EEEmeasures().AddMeasure(measure->GetName(), measure->CODmes(), savings, reference, -1, -1);
        }
        if (!record)
            continue;
        // Measures that share a record enter it again, which is harmless as the search stops at
        // the first match. The pointers are used after further records are added, so the records
        // must not move in memory.
        kinds.emplace_back(record, measure->TypeOfMes());
        TOrvrfgObject* owner = measure->OwnerObject();
        // Gathers the owners' names in one text: the first owner's tag and ": ", then names
        // separated by "; ", as in "TAG: A; B".
        QString equipment = record->Info().Equipment();
        if (equipment.isEmpty())
            equipment = (owner ? owner->TagName() : QString()) + QStringLiteral(": ");
        else
            equipment += QStringLiteral("; ");
        record->Info().SetEquipment(equipment + (owner ? owner->Name() : QString()));
    }
}

// A locked project returns at once and keeps its present results. The order matters: attributions
// are refreshed and old measure results reset before the components calculate, and the programme
// measures are built afterwards because they depend on which measures are active and valid. Errors
// are collected last.
void TOrvrfgProject::Execute()
{
    if (MainLocked())
        return;
    InvalidateDrawing();
    TOrvPmeCustomProject::Execute();
    ExecuteReferenceStep();
    FCompresseurs->UpdateAttributions();
    FMesures->ResetResults();
    FComponents->Execute();
    AddWarnings();
    ExecuteMeasures();
    ExecuteErrors();
}

QString TOrvrfgProject::GetVersionNumber() const
{
    if (MainLocked())
        return TOrvPmeCustomProject::GetVersionNumber();
    return QStringLiteral("320");
}

std::unique_ptr<TOrvvarList> TOrvrfgProject::GetSummary()
{
    std::unique_ptr<TOrvvarList> summary = TOrvPmeCustomProject::GetSummary();
    // Without a project item, entry 0 of the captions and the undefined refrigerant are shown, so
    // a summary can be made of an empty project.
    const TOrvrfgProjectItem* info = Info();
    const int kind = info ? static_cast<int>(info->TypeOfProj()) : 0;
    const int family = info ? static_cast<int>(info->GetRefrigerant(1)) : 0;
    summary->addFmt(RfgCaptionLine(rctProjet, 2), CaptionOf(RfgProjectKindCaptions, kind));
    summary->addFmt(RfgCaptionLine(rctProjet, 8), CaptionOf(RfgRefrigerantFamilyCaptions, family));
    summary->addFmt(RfgCaptionLine(rctProjet, 3),
                    GetIDrefrigerant(info ? info->GetIDrefrigerant(1) : TOrvrfgIDrefrigerant::rrIndefini));
    for (TOrvrfgObjects* list :
         std::initializer_list<TOrvrfgObjects*>{FZones, FEvaporateurs, FCompresseurs, FCondenseurs})
        summary->addFmt(RfgPluralCaption(list->TypeOf()), list->Count());
    return summary;
}

bool TOrvrfgProject::GetIsValid() const
{
    // The validity cache lives from one Execute to the next.
    if (!IsValidated()) {
        FIsValid = FComponents->GetIsValid();
        // The method is const but has to record that FIsValid is now current; without the flag
        // every call would check all components again.
        const_cast<TOrvrfgProject*>(this)->SetIsValidated(true);
    }
    return FIsValid;
}

void TOrvrfgProject::InitVar()
{
    TOrvPmeCustomProject::InitVar();
    FComponents->InitVar();
}

void TOrvrfgProject::Initialize()
{
    TOrvPmeCustomProject::Initialize();
    FCompresseurs->UpdateAttributions();
}

void TOrvrfgProject::ExecuteMeasures()
{
    TOrvPmeCustomProject::ExecuteMeasures();
    AddEEEmeasures();
}

void TOrvrfgProject::ExecuteErrors()
{
    TOrvPmeCustomProject::ExecuteErrors();
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        for (int i = 0; i < list->Count(); ++i) {
            TOrvrfgObject* object = list->GetItem(i);
            object->ExecuteErrors();
            // Each object's errors are copied to the project's list behind the object's long name,
            // so that a line still tells where it comes from.
            for (const QString& line : object->ListErrors().Lines())
                ListErrors().Add(object->LongName() + QStringLiteral(" : ") + line);
        }
    }
}

void TOrvrfgProject::AddWarnings()
{
    TOrvPmeCustomProject::AddWarnings();
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        for (int i = 0; i < list->Count(); ++i)
            list->GetItem(i)->AddWarnings();
    }
}

// Only the initial configuration rebuilds the content: one project item and one object of each
// main kind. Clear(false) leaves the drawing settings alone. LinkDisponible runs right after each
// creation, so an object can only find partners made earlier in this order.
void TOrvrfgProject::ConfigureNew(TOrvPmeConfigNewType TypeOfConfig)
{
    TOrvPmeCustomProject::ConfigureNew(TypeOfConfig);
    if (TypeOfConfig != TOrvPmeConfigNewType::pcntInitial)
        return;
    Clear(false);
    NewObject(rctProjet);
    for (TOrvrfgComponentType type : {rctZone, rctEvaporateur, rctCompresseur, rctCondenseur})
        if (TOrvrfgObject* object = NewObject(type))
            object->LinkDisponible();
}

// Returns the number of errors in the objects other than measures, or 0 when no root node is
// given. Modes 0 and 2 also add a node per faulty object with its error lines; other modes only
// count and label the root.
int TOrvrfgProject::GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode)
{
    const IOrvPmeErrorTree::TNode root = GetErrorsObjectsRoot(Nodes, mode);
    if (root == IOrvPmeErrorTree::NoNode)
        return 0;
    const QString word = PmeLibString(9);
    int total = 0;
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        if (list == FMesures)
            continue;
        for (int i = 0; i < list->Count(); ++i) {
            TOrvrfgObject* object = list->GetItem(i);
            const int errors = object->NbErrors();
            total += errors;
            if (errors <= 0 || (mode != 0 && mode != 2))
                continue;
            const QString caption = object->LongName() + QStringLiteral("  ( ") + QString::number(errors) +
                                    u' ' + word + (errors >= 2 ? QStringLiteral("s") : QString()) +
                                    QStringLiteral(" )");
            const IOrvPmeErrorTree::TNode node = Nodes.AddChild(root, caption, this);
            TOrvrfgVarList lines;
            object->ErrList(lines);
            for (const QString& line : lines.Lines())
                Nodes.AddChild(node, line, this);
        }
    }
    TOrvPmeMainProject::SetNodeNbErrors(Nodes, root, total);
    return total;
}

// --- storage

const TOrvFieldTable<TOrvrfgProject>& TOrvrfgProject::DiagramFields()
{
    // The setter only ever adds an option; a stored false does not remove one. SetValues therefore
    // empties the set before reading. Option is captured by value because the static table
    // outlives this call.
    const auto option = [](TOrvrfgDrawOption Option) {
        return Via([Option](const TOrvrfgProject& P) { return P.FDrawOptions.Contains(Option); },
                   [Option](TOrvrfgProject& P, bool On) {
                       if (On)
                           P.FDrawOptions.Include(Option);
                   });
    };
    static const auto table = TOrvFieldTable<TOrvrfgProject>()
                                  .Integer("GDD", &TOrvrfgProject::FDrawDXY, 32)
                                  .Integer("GX0", Via([](const TOrvrfgProject& P) { return P.FDrawOrig.x(); },
                                                      [](TOrvrfgProject& P, int X) { P.FDrawOrig.setX(X); }))
                                  .Integer("GY0", Via([](const TOrvrfgProject& P) { return P.FDrawOrig.y(); },
                                                      [](TOrvrfgProject& P, int Y) { P.FDrawOrig.setY(Y); }))
                                  .Bool("GDNA", option(TOrvrfgDrawOption::doNames))
                                  .Bool("GDME", option(TOrvrfgDrawOption::doMesu))
                                  .Bool("GDLA", option(TOrvrfgDrawOption::doLinkALL))
                                  .Bool("GDLS", option(TOrvrfgDrawOption::doLinkSec))
                                  .Bool("GDIN", option(TOrvrfgDrawOption::doInfo))
                                  .Integer("GDNP", &TOrvrfgProject::FDrawNoPeriod, 0)
                                  .Bool("ISKR", &TOrvrfgProject::FIsKR);
    return table;
}

TStringList TOrvrfgProject::GetValues()
{
    // The base clears the text, lets the objects write their own lines
    // (SaveVar) and writes its sections.
    TOrvPmeCustomProject::GetValues();
    TOrvMemIniFile& values = Values();
    DiagramFields().Write(*this, values, kGraf);
    WriteObjects();
    // Must come after all the model's own writing, since a foreign value is put back only where
    // its key is still absent.
    RestoreForeignValues();
    return detail::ModuleTextLines(values);
}

void TOrvrfgProject::WriteObjects()
{
    TOrvMemIniFile& values = Values();
    const QString index = FormatRfgKey(rctindefini, 5, -1);
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        values.WriteInteger(index, QStringLiteral("NB_") + RfgTag(list->TypeOf()), list->NbActives());
    }
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        const TOrvrfgComponentType type = list->TypeOf();
        // Numbers the active objects only. If the second of three is inactive, the first and third
        // are written as 0 and 1, so a reader counting from 0 finds no gap. The list index i still
        // has to be used to reach the object itself.
        int n = 0;
        for (int i = 0; i < list->Count(); ++i) {
            TOrvrfgObject* object = list->GetItem(i);
            if (!object->IsActive())
                continue;
            const QString section = FormatRfgKey(type, 5, n);
            // The results are not used; the calls are made for their effect on the object before
            // its index fields are written.
            object->GetLinkIDs(0);
            object->GetLinkIDs(1);
            TOrvrfgObject::IndexFields().Write(*object, values, section);
            if (type == rctCompresseur) {
                const TStringList& attributions = FCompresseurs->Compresseur(i)->AttribList();
                values.WriteInteger(section, QStringLiteral("ATTRB"), attributions.Count());
                for (int a = 0; a < attributions.Count(); ++a)
                    values.WriteString(FormatRfgKey(type, 7, n), attributions.Names(a),
                                       attributions.ValueFromIndex(a));
            }
            if (type == rctMesure) {
                TOrvrfgMesure* measure = FMesures->GetItem(i);
                const TOrvrfgObject* owner = measure->OwnerObject();
                // A measure is stored by its place rather than by lines of its own. ReadMeasures
                // uses the owner's ID, the kind and the index to find the same measure again.
                // Without an owner the ID is empty.
                const TMeasurePlace place{owner ? owner->XmlID() : QString(),
                                          static_cast<int>(measure->TypeOfMes()), measure->IndexOfMes()};
                TMeasurePlace::StoredFields().Write(place, values, section);
            } else {
                // The object's lines as they stand (free texts are already
                // escaped in them).
                const QString own = FormatRfgKey(type, 4, n);
                const TStringList lines = object->StoredLines();
                for (int k = 0; k < lines.Count(); ++k)
                    if (lines[k].contains(u'='))
                        values.WriteString(own, lines.Names(k), lines.ValueFromIndex(k));
            }
            ++n;
        }
    }
}

// Replaces the whole content. Objects must exist before InitLinks can join them, and ambiguous
// attribution keys are looked for once links are set. Foreign values have to be copied before the
// last line empties the text.
void TOrvrfgProject::SetValues(const TStringList& sl)
{
    Clear(false);
    TOrvPmeCustomProject::SetValues(sl);
    FDrawOptions = TOrvrfgDrawOptions{};
    DiagramFields().Read(*this, Values(), kGraf);
    ReadObjects();
    InitLinks();
    for (int i = 0; i < FCompresseurs->Count(); ++i)
        FCompresseurs->Compresseur(i)->WarnAmbiguousAttribKeys();
    ReadMeasures();
    KeepForeignValues();
    Values().Clear();
}

int TOrvrfgProject::StoredCount(const QString& Key)
{
    // A count is only a claim of the text: each object has a section of its
    // own, so a text cannot hold more objects than sections, and a damaged
    // count costs a warning, not millions of objects.
    const TOrvMemIniFile& values = Values();
    const int stored = values.ReadInteger(FormatRfgKey(rctindefini, 5, -1), Key, 0);
    const int sections = static_cast<int>(values.ReadSections().size());
    // A text announcing 1000000 measures with 40 sections yields 40 and a warning. A negative
    // count passes through, and the reading loops then run zero times.
    if (stored <= sections)
        return stored;
    if (MainProject())
        MainProject()->AddLoadWarning(
            QStringLiteral(
                "Projet « %1 » : le texte annonce %2 objets « %3 » mais n'a que %4 sections : seuls "
                "%4 sont lus.")
                .arg(Name())
                .arg(stored)
                .arg(Key)
                .arg(sections));
    return sections;
}

void TOrvrfgProject::ReadObjects()
{
    const TOrvMemIniFile& values = Values();
    for (int l = 0; l < FComponents->Count(); ++l) {
        TOrvrfgObjects* list = FComponents->GetItem(l);
        // Measures are read later by ReadMeasures, when all their possible owners have been
        // loaded.
        if (list == FMesures)
            continue;
        const TOrvrfgComponentType type = list->TypeOf();
        const int count = StoredCount(QStringLiteral("NB_") + RfgTag(type));
        for (int j = 0; j < count; ++j) {
            const QString section = FormatRfgKey(type, 5, j);
            // Added with an empty ID, which the index fields then fill in. An object whose text
            // holds no ID gets a new code, because links and measures refer to objects by ID.
            TOrvrfgObject* object = list->AddObject(QString());
            if (!object)
                continue;
            TOrvrfgObject::IndexFields().Read(*object, values, section);
            if (object->XmlID().isEmpty())
                object->SetXmlID(NewCode(*list));
            if (type == rctCompresseur && values.ReadInteger(section, QStringLiteral("ATTRB"), 0) > 0)
                FCompresseurs->Compresseur(FCompresseurs->IndexOf(object))->AttribList() =
                    values.ReadSectionValues(FormatRfgKey(type, 7, j));
            const QString own = FormatRfgKey(type, 4, j);
            // The stored lines must be in place before LoadVar, which turns them into the object's
            // values.
            object->SLvar().Clear();
            object->SLvar().AddStrings(values.ReadSectionValues(own));
            object->LoadVar();
        }
    }
}

void TOrvrfgProject::ReadMeasures()
{
    const TOrvMemIniFile& values = Values();
    const int count = StoredCount(QStringLiteral("NB_MESU"));
    for (int i = 0; i < count; ++i) {
        const QString section = FormatRfgKey(rctMesure, 5, i);
        TMeasurePlace place;
        TMeasurePlace::StoredFields().Read(place, values, section);
        TOrvrfgObject* owner = FComponents->FindObjectFromID(place.Owner);
        // An entry with an unknown owner or a kind outside the table is skipped. The range is
        // tested before the cast to the enumeration below.
        if (!owner || place.Kind < 0 || place.Kind >= RfgMeasureKindCount)
            continue;
        TOrvrfgMesure* measure = owner->GetMesure(static_cast<TOrvrfgTypeMesure>(place.Kind), place.Index);
        if (!measure)
            continue;
        // The measure already exists in its owner and has an ID. Reading the index fields may
        // blank it, in which case the earlier one is put back.
        const QString previous = measure->XmlID();
        TOrvrfgObject::IndexFields().Read(*measure, values, section);
        if (measure->XmlID().isEmpty())
            measure->SetXmlID(previous);
        // Only active measures are written, so being present in the text is what marks a measure
        // as checked.
        measure->SetIsChecked(true);
    }
}

void TOrvrfgProject::KeepForeignValues()
{
    // Cleared first, so that values from a text loaded earlier do not end up in this project's
    // next save.
    FForeignValues.clear();
    const TOrvMemIniFile& values = Values();
    for (const QString& section : values.ReadSections()) {
        if (IsModelSection(section))
            continue;
        for (const QString& key : values.ReadSection(section))
            FForeignValues.push_back({section, key, values.ReadString(section, key, QString())});
    }
}

void TOrvrfgProject::RestoreForeignValues()
{
    TOrvMemIniFile& values = Values();
    for (const auto& [section, key, value] : FForeignValues)
        if (!values.ValueExists(section, key))
            values.WriteString(section, key, value);
}
