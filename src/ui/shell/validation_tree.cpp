/*
 * Builds a tree of a project's checks, reduces it to the problems and words the overall status.
 * ValidateProject puts the fixed conditions, the mandatory fields and the stored review results
 * under one root. A node's level picks its picture, and levels climb from childless nodes to the
 * groups above them while errors and warnings are counted. Nodes whose picture is 0 are then
 * deleted, so the choice of picture also decides what remains in the list. ValidationStatusOf
 * turns such counts into a kind, a picture and a text.
 */
#include "ui/shell/validation_tree.h"

#include "document/building/study_record.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "framework/base/orv_exception.h"

#include <algorithm>

using TLevel = TOrvValidationStateLevel;
using TKind = TOrvValidationObjectPointerType;

// Stores the level and derives the picture from it. TypeOf, and FGroupType for a group, must be
// set first: an undefined type throws before either field changes. Picture 0 means nothing to
// report, and ValidateProject deletes such nodes.
void TOrvValidationObjectPointer::SetStateLevel(TOrvValidationStateLevel Value)
{
    int image = 0;
    switch (TypeOf) {
    case TKind::voptUndefined:
        throw EOrvException(QStringLiteral("Type inconnu !"));
    case TKind::voptControl:
    case TKind::voptRfgObject:
    case TKind::voptZqProject:
    case TKind::voptTypeProjet:
        image = Value == TLevel::vslOk ? 0 : Value == TLevel::vslMessage ? 1 : 3;
        break;
    case TKind::voptGroup:
        // This group uses pictures 4 and 5 only. As neither is 0, it survives the pruning even
        // when all its documents are supplied.
        if (FGroupType == TOrvValidationGroup::vgRequiredDoc)
            image = Value >= TLevel::vslWarning ? 4 : 5;
        else
            image = Value == TLevel::vslOk        ? 0
                    : Value == TLevel::vslWarning ? 2
                    : Value == TLevel::vslError   ? 3
                                                  : 1;
        break;
    case TKind::voptPreValidation:
        // An approved result reads as a message, not as a problem.
        image = Value == TLevel::vslOk        ? 0
                : Value == TLevel::vslWarning ? 2
                : Value == TLevel::vslError   ? 3
                                              : 1;
        break;
    case TKind::voptDocumentRequis:
        // A confirmed document keeps its picture: the list shows what is
        // supplied as well as what is missing.
        image = Value >= TLevel::vslWarning ? 4 : 5;
        break;
    default:
        // Measures: the pictures of a control's node.
        image = Value == TLevel::vslOk ? 0 : Value == TLevel::vslMessage ? 1 : 3;
        break;
    }
    FStateLevel = Value;
    FImageIndex = image;
}

TOrvValidationNode::TOrvValidationNode(TOrvValidationNode* Parent, const QString& Text)
    : FParent(Parent), FText(Text)
{
    // The data points back at its node, so the node must keep its address. Parents hold children
    // through unique_ptr, and a growing child list doesn't move them.
    FData.FTreeNode = this;
}

TOrvValidationNode* TOrvValidationNode::AddChild(const QString& Text)
{
    FChildren.push_back(std::make_unique<TOrvValidationNode>(this, Text));
    return FChildren.back().get();
}

void TOrvValidationNode::DeleteChild(TOrvValidationNode* Child)
{
    // Frees the child with its whole subtree, so pointers to those nodes, including ones from
    // AllNodes, dangle afterwards. A pointer that isn't a direct child changes nothing.
    std::erase_if(FChildren, [Child](const auto& item) { return item.get() == Child; });
}

TOrvValidationTree::TOrvValidationTree() : FRoot(std::make_unique<TOrvValidationNode>(nullptr, QString())) {}

void TOrvValidationTree::Clear()
{
    // Replacing the root frees all nodes; pointers kept from an earlier validation are no longer
    // valid.
    FRoot = std::make_unique<TOrvValidationNode>(nullptr, QString());
}

namespace
{

// Depth first, each node before its descendants. ValidateProject walks the result backwards and so
// meets children before their parents. The starting node itself is left out, so each node
// collected has a parent.
void Collect(const TOrvValidationNode& Node, std::vector<TOrvValidationNode*>& Out)
{
    for (int i = 0; i < Node.Count(); ++i) {
        Out.push_back(Node.Item(i));
        Collect(*Node.Item(i), Out);
    }
}

}  // namespace

std::vector<TOrvValidationNode*> TOrvValidationTree::AllNodes() const
{
    std::vector<TOrvValidationNode*> nodes;
    Collect(*FRoot, nodes);
    return nodes;
}

// Raises the ancestors of Node to Level where they are lower, and lowers none. The loop stops
// short of the root, the one node without a parent. An error on "Adresse" thus reaches "Projet
// (lieu des travaux)" and then "Données obligatoires". Ancestors need their TypeOf by then, as
// SetStateLevel throws on an undefined one.
void PropagateStateLevel(TOrvValidationNode& Node, TOrvValidationStateLevel Level)
{
    for (TOrvValidationNode* parent = Node.Parent(); parent && parent->Parent(); parent = parent->Parent())
        if (parent->Data().StateLevel() < Level)
            parent->Data().SetStateLevel(Level);
}

namespace
{

// Day 40909 is 1 January 2012: work must start after it.
constexpr double FirstWorkStartDay = 40909;
constexpr double MinimumSavingsKwh = 25000;

// Reads the study and adds the nodes for its checks. With a null study or an absent element the
// readers give an empty text, 0 or false, so callers need no null test. Only a reference to the
// inputs is kept, and they must outlive the builder.
class TBuilder
{
public:
    explicit TBuilder(const TOrvValidationInputs& Inputs) : FIn(Inputs) {}

    TXMLElementVokelle* Element(QStringView Tag) const
    {
        return FIn.Study ? FIn.Study->FindChild<TXMLElementVokelle>(Tag) : nullptr;
    }
    QString Text(QStringView Tag) const
    {
        const TXMLElementVokelle* element = Element(Tag);
        return element ? element->Get_Value() : QString();
    }
    double Number(QStringView Tag) const
    {
        const TXMLElementVokelle* element = Element(Tag);
        return element ? element->ValueAsDouble(0) : 0;
    }
    int Integer(QStringView Tag) const
    {
        const TXMLElementVokelle* element = Element(Tag);
        return element ? element->ValueAsInteger(0) : 0;
    }
    bool Boolean(QStringView Tag) const
    {
        const TXMLElementVokelle* element = Element(Tag);
        return element && element->ValueAsBoolean(false);
    }

    // The window's caption of Name, else Default.
    QString Caption(const QString& Name, const QString& Default) const
    {
        const QString shown = FIn.Caption && !Name.isEmpty() ? FIn.Caption(Name) : QString();
        return shown.isEmpty() ? Default : shown;
    }

    TOrvValidationNode* Group(TOrvValidationNode& Root, const QString& Text, TOrvValidationGroup Group) const
    {
        TOrvValidationNode* node = Root.AddChild(Text);
        node->Data().TypeOf = TKind::voptGroup;
        node->Data().FGroupType = Group;
        node->Data().SetStateLevel(TLevel::vslOk);
        return node;
    }
    // Also makes intermediate nodes, such as the client's, which start at vslOk and get their real
    // level from the nodes below.
    TOrvValidationNode* Leaf(TOrvValidationNode& Parent, const QString& Text, const QString& Field,
                             TLevel Level) const
    {
        TOrvValidationNode* node = Parent.AddChild(Text);
        node->Data().TypeOf = TKind::voptControl;
        node->Data().Ctrl = Field;
        node->Data().SetStateLevel(Level);
        return node;
    }

    struct TField
    {
        const char16_t* Tag;
        QString Label;  // object name of the label giving the text
        QString Field;  // object name of the control to bring to front
        QString Default;
    };

    // Passes when the trimmed value has at least Minimum characters; what they are isn't looked
    // at. With 7, as for postal codes, "H2X 1Y4" passes and "H2X1Y4", with 6, is an error. A node
    // is added either way, and a passed one goes in the pruning. The result lets Accounts skip
    // checks that depend on the field.
    bool Required(TOrvValidationNode& Parent, const TField& F, int Minimum) const
    {
        const TXMLElementVokelle* element = Element(F.Tag);
        const bool ok = element && element->Get_Value().trimmed().size() >= Minimum;
        Leaf(Parent, Caption(F.Label, F.Default), F.Field, ok ? TLevel::vslOk : TLevel::vslError);
        return ok;
    }
    // Like Required, but the caller's SpecialField judges the untrimmed text by the rule that Kind
    // selects. Without that callback the field is an error.
    bool Special(TOrvValidationNode& Parent, const TField& F, int Kind) const
    {
        const bool ok = FIn.SpecialField && FIn.SpecialField(Text(F.Tag), Kind);
        Leaf(Parent, Caption(F.Label, F.Default), F.Field, ok ? TLevel::vslOk : TLevel::vslError);
        return ok;
    }

    void Conditions(TOrvValidationNode& Root) const;
    void RequiredData(TOrvValidationNode& Root) const;
    void Accounts(TOrvValidationNode& Site) const;

private:
    const TOrvValidationInputs& FIn;
};

// Adds a node only for a condition that fails. When all hold, the group has no child, keeps vslOk
// and is deleted by ValidateProject.
void TBuilder::Conditions(TOrvValidationNode& Root) const
{
    TOrvValidationNode& group =
        *Group(Root, QStringLiteral("Conditions obligatoires"), TOrvValidationGroup::vgRequiredConditions);
    const auto fail = [&](const QString& Text, const QString& Field) {
        Leaf(group, Text, Field, TLevel::vslError);
    };
    const TXMLElementVokelle* start = Element(u"WorkStartDate");
    const TXMLElementVokelle* run = Element(u"ProjectRun");
    // An absent date counts as day 0. With both absent, the start isn't after day 40909 and the
    // run date isn't after the start, so two errors appear.
    const double startDate = start ? start->ValueAsDate(0) : 0;
    const double runDate = run ? run->ValueAsDate(0) : 0;
    if (!(Number(u"WorkStartDate") > FirstWorkStartDay))
        fail(QStringLiteral("Date de début des travaux invalide."), QStringLiteral("dtpProjectStart2"));
    if (!(runDate > startDate))
        fail(QStringLiteral("Incohérence entre la date de début des travaux et la date de mise en service."),
             QStringLiteral("dtpProjectRun2"));
    // Today loses its time of day: on day 45000.6 a run date of 45000 is accepted and 45001 is
    // not.
    if (!(std::trunc(FIn.Today) >= runDate))
        fail(QStringLiteral("Date de mise en service invalide."), QStringLiteral("dtpProjectRun2"));
    // The savings are judged only for a valid main project, and exactly 25000 passes. Otherwise a
    // single error about the request takes the place of that check.
    if (FIn.MainProjectValid) {
        if (!(Number(u"NetEnergySavings") >= MinimumSavingsKwh))
            fail(QStringLiteral("Économie énergie admissible inférieure à 25 000 kWh"), QString());
    } else {
        fail(QStringLiteral("Demande d'appui non valide."), QString());
    }
}

// Chooses the account rules by network, then by tariff. For networks 1 and 17 to 22, tariff 3 asks
// for the contract only when the account starts with 299, tariff 4 refuses such an account, and
// any other tariff, including an absent one read as 0, demands both that prefix and a contract.
// Other networks need only an account number, read from a different element.
void TBuilder::Accounts(TOrvValidationNode& Site) const
{
    const TField account{u"ClientOrvAccountProject", QStringLiteral("lbClientAccountProject"),
                         QStringLiteral("edClientOrvAccountProject"), QStringLiteral("Numéro du compte")};
    const TField contract{u"ClientOrvContractNumber", QStringLiteral("lbClientOrvContractNumber"),
                          QStringLiteral("edClientContractNumber"), QStringLiteral("Numéro du contrat")};
    const int network = Integer(u"DistributionNetwork");
    if (network == 1 || (network >= 17 && network <= 22)) {
        const int tariff = Integer(u"ClientOrvAccountProjectTarif");
        const bool largePower = Text(u"ClientOrvAccountProject").startsWith(QStringLiteral("299"));
        const QString accountCaption = Caption(account.Label, account.Default);
        if (tariff == 3) {
            if (Required(Site, account, 1) && largePower)
                Required(Site, contract, 1);
        } else if (tariff == 4) {
            // Required runs first, so an empty account gives one error and not a second about its
            // prefix. For "299123" its own node is ok and gets pruned, and the one added here
            // stays as the error.
            if (Required(Site, account, 1) && largePower)
                Leaf(Site, accountCaption, account.Field, TLevel::vslError);
        } else {
            if (Required(Site, account, 1) && !largePower)
                Leaf(Site, accountCaption, account.Field, TLevel::vslError);
            Required(Site, contract, 1);
        }
    } else {
        Required(Site,
                 {u"ClientAccountProject", QStringLiteral("edClientAccountProject"),
                  QStringLiteral("edClientAccountProject"), QStringLiteral("Numéro du compte")},
                 1);
    }
}

// Adds a node for each mandatory field, nested by section. The mailing address and the external
// contact are checked only when the study calls for them, so a section that doesn't apply adds
// neither nodes nor errors.
void TBuilder::RequiredData(TOrvValidationNode& Root) const
{
    TOrvValidationNode& group =
        *Group(Root, QStringLiteral("Données obligatoires"), TOrvValidationGroup::vgRequiredField);
    // One name serves both as the key of the caption and as the control to bring to front.
    const auto inner = [&](TOrvValidationNode& Parent, const QString& Name, const QString& Default) {
        return Leaf(Parent, Caption(Name, Default), Name, TLevel::vslOk);
    };
    Required(group,
             {u"ProjectTitle", QStringLiteral("lbProjectTitle"), QStringLiteral("edProjectTitle"),
              QStringLiteral("Titre du projet / Nom de l'usine")},
             1);
    Special(group,
            {u"GenericElement1", QStringLiteral("lbNumeroDossier"), QStringLiteral("edNumeroDossier"),
             QStringLiteral("Numéro du dossier")},
            9);

    TOrvValidationNode& site = *Leaf(group, QStringLiteral("Projet (lieu des travaux)"),
                                     QStringLiteral("tsAdminProject"), TLevel::vslOk);
    Required(site,
             {u"ProjectAdress1", QStringLiteral("lbProjectAdress1"), QStringLiteral("edProjectAdress1"),
              QStringLiteral("Adresse")},
             1);
    Required(site,
             {u"ProjectTown", QStringLiteral("lbProjectTown"), QStringLiteral("edProjectTown"),
              QStringLiteral("Ville")},
             1);
    Required(site,
             {u"ProjectPostalCode", QStringLiteral("lbProjectPostalCode"),
              QStringLiteral("edProjectPostalCode"), QStringLiteral("Code postal")},
             7);
    Accounts(site);

    TOrvValidationNode& client = *inner(group, QStringLiteral("tsAdminClient"), QStringLiteral("Client"));
    Required(client,
             {u"ClientName", QStringLiteral("lbClientName"), QStringLiteral("edClientName"),
              QStringLiteral("Nom du client")},
             1);
    Special(client,
            {u"ClientNEQNumber", QStringLiteral("lbClientNEQNumber"), QStringLiteral("edClientNEQNumber"),
             QStringLiteral("NEQ")},
            7);
    Required(client,
             {u"ClientAdmRecipientName", QStringLiteral("gbClientAdmRecipient"),
              QStringLiteral("edClientAdmRecipientName"),
              QStringLiteral("Responsable administratif - Destinataire du chèque")},
             1);
    Special(client,
            {u"ClientAdmRecipientEmail", QStringLiteral("lbClientAdmRecipientEmail"),
             QStringLiteral("edClientAdmRecipientEmail"), QStringLiteral("Courriel")},
            8);
    // An absent flag reads as false, so the mailing address is required until the study says it is
    // the site's.
    if (!Boolean(u"ClientMailingAdressIsSite")) {
        TOrvValidationNode& mailing = *inner(client, QStringLiteral("gbClientMailingAdress"),
                                             QStringLiteral("Adresse de correspondance"));
        Required(mailing,
                 {u"ClientMailingAdress1", QStringLiteral("lbClientMailingAdress1"),
                  QStringLiteral("edClientMailingAdress1"), QStringLiteral("Adresse")},
                 1);
        Required(mailing,
                 {u"ClientMailingAdressTown", QStringLiteral("lbClientMailingAdressTown"),
                  QStringLiteral("edClientMailingAdressTown"), QStringLiteral("Ville")},
                 1);
        Required(mailing,
                 {u"ClientMailingAdressProv", QStringLiteral("lbClientMailingAdressProv"),
                  QStringLiteral("edClientMailingAdressProv"), QStringLiteral("Province")},
                 1);
        Required(mailing,
                 {u"ClientMailingAdressPostalCode", QStringLiteral("lbClientMailingAdressPostalCode"),
                  QStringLiteral("edClientMailingAdressPostalCode"), QStringLiteral("Code postal")},
                 7);
    }

    if (!Text(u"PrescCompanyName").isEmpty()) {
        TOrvValidationNode& contact =
            *inner(group, QStringLiteral("tsAdminPresc"), QStringLiteral("Personne-ressource externe"));
        Required(contact,
                 {u"PrescNatureActivite", QStringLiteral("lbPrescNatureActivite"),
                  QStringLiteral("cboPrescNatureActivite"), QStringLiteral("Nature des activités")},
                 1);
        TOrvValidationNode& person = *inner(contact, QStringLiteral("gbAdminPrescResp"),
                                            QStringLiteral("Responsable du traitement du projet"));
        Required(person,
                 {u"PrescRespName", QStringLiteral("lbPrescRespName"), QStringLiteral("edPrescRespName"),
                  QStringLiteral("Nom, prénom")},
                 1);
        Required(person,
                 {u"PrescRespFonction", QStringLiteral("lbPrescRespFonction"),
                  QStringLiteral("edPrescRespFonction"), QStringLiteral("Fonction")},
                 1);
        Special(person,
                {u"PrescRespEMail", QStringLiteral("lbPrescRespEMail"), QStringLiteral("edPrescRespEMail"),
                 QStringLiteral("Courriel")},
                8);
    }
}

// A null list gives no items, and children of another class are passed over. The pointers are
// borrowed from the list, and the tree nodes go on referring to these items.
std::vector<TXMLPrevalidationItem*> ItemsOf(const TXMLPrevalidationItems* List)
{
    std::vector<TXMLPrevalidationItem*> items;
    if (List)
        for (TXMLNode* child : List->ChildElements())
            if (auto* item = dynamic_cast<TXMLPrevalidationItem*>(child))
                items.push_back(item);
    return items;
}

std::vector<TXMLRequiredDocument*> DocumentsOf(const TXMLRequiredDocuments* List)
{
    std::vector<TXMLRequiredDocument*> documents;
    if (List)
        for (TXMLNode* child : List->ChildElements())
            if (auto* document = dynamic_cast<TXMLRequiredDocument*>(child))
                documents.push_back(document);
    return documents;
}

void AddItems(TOrvValidationNode& Parent, const std::vector<TXMLPrevalidationItem*>& Items)
{
    for (TXMLPrevalidationItem* item : Items) {
        TOrvValidationNode* node = Parent.AddChild(item->Get_Name());
        TOrvValidationObjectPointer& data = node->Data();
        data.TypeOf = TKind::voptPreValidation;
        data.xPrevalItem = item;
        // A group's own flag counts too; its approval is its nested items'.
        const bool nested = item->HasNestedItems();
        data.SetStateLevel(PrevalidationLevel(
            item->StoredValid(), nested ? item->IsAccepted() : item->IsApproved(), item->Get_MessageType()));
        // Only leaves pass their level up when the tree is counted.
        if (nested) {
            // The ancestors already have their type here, because each node is filled in before
            // its children are added.
            PropagateStateLevel(*node, data.StateLevel());
            AddItems(*node, ItemsOf(item->NestedItems()));
        }
    }
}

// Sub-documents follow their own conditions: one asked for is shown (and
// its group with it) even when the group's own flag is down, as the list
// counts it and the group is not satisfied without it.
bool IsShown(const TXMLRequiredDocument& Document)
{
    return Document.Get_Visible() || (Document.HasSubDocuments() &&
                                      Document.FindRequiredDocuments()->Get_ItemList().CountVisible() > 0);
}

// Adds the documents that IsShown lets through, at each depth. A plain one is ok when confirmed
// and a warning otherwise. One with sub-documents starts at ok and is raised to a warning by a
// missing one when ValidateProject passes the levels up.
void AddDocuments(TOrvValidationNode& Parent, const std::vector<TXMLRequiredDocument*>& Documents)
{
    for (TXMLRequiredDocument* document : Documents) {
        if (!IsShown(*document))
            continue;
        TOrvValidationNode* node = Parent.AddChild(document->Get_Name());
        TOrvValidationObjectPointer& data = node->Data();
        data.TypeOf = TKind::voptDocumentRequis;
        data.xDocRequis = document;
        // A document made of sub-documents is supplied when they are.
        const bool nested = document->HasSubDocuments();
        data.SetStateLevel(nested || document->IsConfirmed() ? TLevel::vslOk : TLevel::vslWarning);
        if (nested)
            AddDocuments(*node, DocumentsOf(document->FindRequiredDocuments()));
    }
}

// Each group is created only when it has content. This matters for the documents: an empty
// vgRequiredDoc group would have picture 5, not 0, and stay in the tree.
void ReviewGroups(TOrvValidationNode& Root, const TOrvValidationInputs& Inputs)
{
    const auto group = [&](const QString& Text, TOrvValidationGroup Group) {
        TOrvValidationNode* node = Root.AddChild(Text);
        node->Data().TypeOf = TKind::voptGroup;
        node->Data().FGroupType = Group;
        node->Data().SetStateLevel(TLevel::vslOk);
        return node;
    };
    if (const std::vector<TXMLPrevalidationItem*> items = ItemsOf(Inputs.PrevalidationItems); !items.empty())
        AddItems(*group(QStringLiteral("Prévalidation"), TOrvValidationGroup::vgPreValidation), items);
    const std::vector<TXMLRequiredDocument*> documents = DocumentsOf(Inputs.RequiredDocuments);
    // A list without any document asked for says nothing.
    if (std::any_of(documents.begin(), documents.end(),
                    [](const TXMLRequiredDocument* Document) { return IsShown(*Document); }))
        AddDocuments(*group(QStringLiteral("Documents requis"), TOrvValidationGroup::vgRequiredDoc),
                     documents);
}

}  // namespace

// A valid item is ok whatever its type. Otherwise type 3 is a warning, type 2 an error and any
// other a message. Approval turns the first two into their override levels, so an item of type 2
// has picture 3 unapproved and 1 approved.
TOrvValidationStateLevel PrevalidationLevel(bool Valid, bool Approved, int MessageType)
{
    if (Valid)
        return TLevel::vslOk;
    switch (MessageType) {
    case 3:
        return Approved ? TLevel::vslWarningOverride : TLevel::vslWarning;
    case 2:
        return Approved ? TLevel::vslErrorOverride : TLevel::vslError;
    default:
        return TLevel::vslMessage;
    }
}

bool IsReviewNode(const TOrvValidationNode& Node)
{
    const TKind kind = Node.Data().TypeOf;
    return kind == TKind::voptPreValidation || kind == TKind::voptDocumentRequis;
}

// Rebuilds the tree from scratch and returns the counts. The passes can't be swapped: sections
// start at ok with picture 0, so pruning before the levels have climbed would delete them with the
// errors inside.
TOrvValidationCounts ValidateProject(TOrvValidationTree& Tree, const TOrvValidationInputs& Inputs)
{
    Tree.Clear();
    const TBuilder builder(Inputs);
    builder.Conditions(Tree.Root());
    builder.RequiredData(Tree.Root());
    ReviewGroups(Tree.Root(), Inputs);

    TOrvValidationCounts counts;
    // Taken once and used by both passes. Going backwards, the second deletes a child before its
    // parent; going forwards, it would reach pointers whose nodes had been freed with their
    // parent.
    const std::vector<TOrvValidationNode*> nodes = Tree.AllNodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TOrvValidationNode& node = **it;
        // Only childless nodes count, so one bad field is one error however many sections enclose
        // it.
        if (node.Count() > 0)
            continue;
        const TLevel level = node.Data().StateLevel();
        const bool counted = !IsReviewNode(node);  // review results are shown, not counted
        if (counted && level == TLevel::vslWarning)
            ++counts.Warnings;
        else if (counted && level == TLevel::vslError)
            ++counts.Errors;
        // Review leaves climb too: an unapproved error among them gives its group picture 3 while
        // the error count stays as it was.
        PropagateStateLevel(node, level);
    }
    // What stays is the list of problems with their groups.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->ImageIndex() == 0)
            (*it)->Parent()->DeleteChild(*it);
    return counts;
}

// Chooses the kind first, then picture and text from it. A submission file comes before any count,
// and two negative counts, which ValidateProject doesn't return, ask for a validation. After that
// 5 is no problem, 2 errors only, 3 warnings only and 4 both.
TOrvValidationStatus ValidationStatusOf(bool SubmissionFile, int Errors, int Warnings, double AideFinanciere)
{
    TOrvValidationStatus status;
    const auto plural = [](int n) { return n > 1 ? QStringLiteral("s") : QString(); };
    if (SubmissionFile)
        status.Kind = 0;
    else if (Errors < 0 && Warnings < 0)
        status.Kind = 1;
    else if (Errors == 0 && Warnings == 0)
        status.Kind = 5;
    else if (Errors > 0 && Warnings == 0)
        status.Kind = 2;
    else if (Errors == 0 && Warnings > 0)
        status.Kind = 3;
    else
        status.Kind = 4;

    switch (status.Kind) {
    case 0:
        status.Picture = 4;
        status.Text = QStringLiteral("Fichier soumission.");
        break;
    case 1:
        status.Picture = 2;
        status.Text = QStringLiteral("Validation requise.");
        break;
    case 2:
    case 4:
        status.Picture = 3;
        // 2 errors and 1 warning give "Projet non valide. 2 erreurs et 1 avertissement"; the
        // plural starts at 2.
        status.Text = QStringLiteral("Projet non valide. ") + QString::number(Errors) +
                      QStringLiteral(" erreur") + plural(Errors);
        if (Warnings > 0)
            status.Text += QStringLiteral(" et ") + QString::number(Warnings) +
                           QStringLiteral(" avertissement") + plural(Warnings);
        break;
    default:
        status.Picture = 4;
        status.Text = QStringLiteral("Projet valide. ");
        if (Warnings > 0)
            status.Text += QString::number(Warnings) + QStringLiteral(" avertissement") + plural(Warnings);
        break;
    }
    // Picture 4 stands for kinds 0, 3 and 5, so the notice can follow a submission file or a valid
    // project, not one with errors or awaiting validation.
    if (status.Picture == 4 && AideFinanciere >= 500000)
        status.Text +=
            QStringLiteral(" Votre projet est hors-limite ( > 500 000$ d'appui financier), prière d'en "
                           "discuter avec votre représentant d'VeltaPower.");
    return status;
}
