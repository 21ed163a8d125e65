/*
 * Builds small XML studies, runs the project validation on them and compares the resulting tree,
 * line by line, with the expected headings, problems and picture numbers. Validate merges a test's
 * changes into a study that passes, loads the document, points the shared inputs at the new nodes
 * and fills the tree; Shown then turns the tree into text. Required conditions and required data
 * count as errors, while prevalidation results and required documents are displayed without being
 * counted. The tests at the end need no document: they check the tables behind levels, pictures
 * and the status text.
 */
#include "ui/shell/validation_tree.h"

#include "document/building/vocation.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "framework/base/orv_exception.h"

#include <QMap>

#include <gtest/gtest.h>

namespace
{

// A study that passes every check: work from 2012-01-02, commissioning
// on "today", 25 000 kWh, a tariff-3 account outside the 299 series,
// the mailing address the site's, no external contact.
const QMap<QString, QString> ValidStudy = {
    {"WorkStartDate", "40910"},
    {"ProjectRun", "41000"},
    {"NetEnergySavings", "25000"},
    {"AideFinanciere", "1000"},
    {"ProjectTitle", "Usine"},
    {"GenericElement1", "ZQ1234567"},
    {"ProjectAdress1", "1 rue du Port"},
    {"ProjectTown", "Laval"},
    {"ProjectPostalCode", "H1H 1H1"},
    {"DistributionNetwork", "1"},
    {"ClientOrvAccountProjectTarif", "3"},
    {"ClientOrvAccountProject", "123456 000000"},
    {"ClientName", "Froid inc."},
    {"ClientNEQNumber", "1234567890"},
    {"ClientAdmRecipientName", "Roy, Anne"},
    {"ClientAdmRecipientEmail", "anne@froid.ca"},
    {"ClientMailingAdressIsSite", "1"},
};

class ValidationTreeTest : public ::testing::Test
{
protected:
    // Runs before a document is loaded, because Validate casts the loaded nodes to the programme's
    // own classes.
    ValidationTreeTest() { InstallProgrammeClasses(); }

    // The valid study with Changes applied (an empty text removes the element).
    TOrvValidationCounts Validate(const QMap<QString, QString>& Changes = {})
    {
        // Works on a copy, so one case's changes do not leak into the next.
        QMap<QString, QString> values = ValidStudy;
        for (auto it = Changes.begin(); it != Changes.end(); ++it)
            values[it.key()] = it.value();
        QString study;
        // The same text goes into Value and ValueDouble, so a check may read either one. It is
        // inserted unescaped: a test value must not contain markup characters such as an
        // ampersand.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (!it.value().isEmpty())
                study += QStringLiteral("<%1><Value>%2</Value><ValueDouble>%2</ValueDouble></%1>")
                             .arg(it.key(), it.value());
        // The review lists are siblings of VocationItem, not part of the study. The two-argument
        // arg fills both places in one pass, so text inside the study is not searched for
        // placeholders.
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude>%1</Etude></VocationItem>%2</Root>")
                                   .arg(study, review)
                                   .toUtf8());
        // The pointers put into inputs belong to the document just loaded, so they have to be
        // fetched again after every load.
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        inputs.Study = root->ReferenceStudy();
        // With no such list in the document the lookup yields null, the cast keeps it null, and
        // validation runs without that list.
        inputs.PrevalidationItems =
            dynamic_cast<TXMLPrevalidationItems*>(root->FindChildNode(u"PrevalidationItems"));
        inputs.RequiredDocuments =
            dynamic_cast<TXMLRequiredDocuments*>(root->FindChildNode(u"RequiredDocuments"));
        // Validating again replaces the tree's former content, which lets a test call this in a
        // loop and compare the whole tree each time.
        return ValidateProject(tree, inputs);
    }

    // The tree, one line per node: indentation, text, "|" and picture.
    QStringList Shown() const
    {
        QStringList lines;
        for (const TOrvValidationNode* node : tree.AllNodes()) {
            int depth = 0;
            // Climbs until it reaches the node without a parent, the hidden root that AllNodes
            // leaves out. A heading sits directly under the root and gets depth 0, a problem under
            // it depth 1 and so two spaces.
            for (const TOrvValidationNode* p = node->Parent(); p->Parent(); p = p->Parent())
                ++depth;
            lines << QString(depth * 2, u' ') + node->Text() + u'|' + QString::number(node->ImageIndex());
        }
        return lines;
    }

    TXMLDocument document;
    QString review;  // the review lists of the document
    TOrvValidationTree tree;
    // The study is null until Validate sets it. Day 41000 serves as today, so the date checks do
    // not depend on the clock. The field check accepts a text that is not empty and does not start
    // with "x", and the empty last member leaves the captions to the validation itself.
    TOrvValidationInputs inputs{
        nullptr,
        true,
        41000,
        [](const QString& Text, int) { return !Text.isEmpty() && !Text.startsWith(u"x"); },
        {}};
};

TEST_F(ValidationTreeTest, AProjectThatPassesEveryCheckLeavesNothingInTheTree)
{
    const TOrvValidationCounts counts = Validate();
    EXPECT_EQ(counts.Errors, 0);
    EXPECT_EQ(counts.Warnings, 0);
    EXPECT_EQ(tree.Count(), 0);
}

TEST_F(ValidationTreeTest, EachRequiredConditionFailsOnItsOwnBoundary)
{
    const QString start = "Date de début des travaux invalide.";
    const QString order = "Incohérence entre la date de début des travaux et la date de mise en service.";
    const QString run = "Date de mise en service invalide.";
    const QString savings = "Économie énergie admissible inférieure à 25 000 kWh";
    struct Case
    {
        const char* name;
        QMap<QString, QString> changes;
        bool valid;
        QStringList expected;
    };
    // Each case sits just past a limit that the valid study meets: day 40909 is refused where
    // 40910 passes, and 24 999 kWh where 25 000 passes. The start must come strictly before
    // commissioning, so equal days fail. Commissioning at 41000.75 is still today, since the time
    // of day is ignored. A missing start date gives one error, without the order error on top.
    // When the application itself is invalid, its error replaces the one about savings.
    const Case cases[] = {
        {"work starts 2012-01-01", {{"WorkStartDate", "40909"}}, true, {start}},
        {"no start date", {{"WorkStartDate", ""}}, true, {start}},
        {"start and commissioning the same day", {{"WorkStartDate", "41000"}}, true, {order}},
        {"commissioning tomorrow", {{"ProjectRun", "41001"}}, true, {run}},
        {"commissioning today, with a time of day", {{"ProjectRun", "41000.75"}}, true, {}},
        {"24 999 kWh", {{"NetEnergySavings", "24999"}}, true, {savings}},
        {"an invalid application, whatever its savings",
         {{"NetEnergySavings", "10"}},
         false,
         {"Demande d'appui non valide."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputs.MainProjectValid = c.valid;
        const TOrvValidationCounts counts = Validate(c.changes);
        QStringList expected;
        // The heading exists only when there is a problem to put under it.
        if (!c.expected.isEmpty()) {
            expected << "Conditions obligatoires|3";
            for (const QString& text : c.expected)
                expected << "  " + text + "|3";
        }
        EXPECT_EQ(Shown(), expected);
        // Errors are the problems alone; the heading carries the error picture but is not counted.
        EXPECT_EQ(counts.Errors, c.expected.size());
    }
}

TEST_F(ValidationTreeTest, TheAccountChecksFollowTheNetworkAndTheTariff)
{
    const QString site = "  Projet (lieu des travaux)|3";
    struct Case
    {
        const char* name;
        QMap<QString, QString> changes;
        QStringList expected;  // the problems under the site's node
        QString field;         // of the first problem
    };
    // Tariff 3 takes an account of either series but wants a contract once the account starts with
    // 299. Tariff 4 refuses that series. Another tariff requires both the series and a contract,
    // so the study's 123456 account gives two errors. Networks 1 and 22 point to the same account
    // field, while network 2 points to a different one. The postal code "H1H 1H" has six
    // characters against the seven of the valid "H1H 1H1".
    const Case cases[] = {
        {"tariff 3, a 299 account without contract",
         {{"ClientOrvAccountProject", "299000 000000"}},
         {"    Numéro du contrat|3"},
         "edClientContractNumber"},
        {"tariff 3, no account",
         {{"ClientOrvAccountProject", ""}},
         {"    Numéro du compte|3"},
         "edClientOrvAccountProject"},
        {"tariff 4 refuses a 299 account",
         {{"ClientOrvAccountProjectTarif", "4"}, {"ClientOrvAccountProject", "299000 000000"}},
         {"    Numéro du compte|3"},
         "edClientOrvAccountProject"},
        {"another tariff needs a 299 account and a contract",
         {{"ClientOrvAccountProjectTarif", "5"}, {"DistributionNetwork", "22"}},
         {"    Numéro du compte|3", "    Numéro du contrat|3"},
         "edClientOrvAccountProject"},
        {"another network asks for its own account number",
         {{"DistributionNetwork", "2"}, {"ClientOrvAccountProject", ""}},
         {"    Numéro du compte|3"},
         "edClientAccountProject"},
        {"the site's postal code is too short",
         {{"ProjectPostalCode", "H1H 1H"}},
         {"    Code postal|3"},
         "edProjectPostalCode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOrvValidationCounts counts = Validate(c.changes);
        EXPECT_EQ(Shown(), QStringList({"Données obligatoires|3", site}) + c.expected);
        EXPECT_EQ(counts.Errors, c.expected.size());
        // Stops the test before the fixed indexes below could run past the end of a shorter tree.
        ASSERT_GE(tree.AllNodes().size(), 3u);
        // Nodes come parent first: 0 is the heading, 1 the site and 2 its first problem. A problem
        // names the field to go to, and the site's node names its tab.
        EXPECT_EQ(tree.AllNodes()[2]->Data().Ctrl, c.field);
        EXPECT_EQ(tree.AllNodes()[1]->Data().Ctrl, "tsAdminProject");
    }
}

TEST_F(ValidationTreeTest, TheSpecialFieldsAreCheckedByTheirKind)
{
    QList<std::pair<QString, int>> asked;
    // Refuses kind 9 alone, so the file number is the one field to fail, although the same text
    // passes in the other tests.
    inputs.SpecialField = [&](const QString& Text, int Kind) {
        asked.append({Text, Kind});
        return Kind != 9;
    };
    const TOrvValidationCounts counts = Validate();
    // The exact list also proves the order and that each field is asked about once. The postal
    // code is absent, so it is not checked through this callback.
    EXPECT_EQ(asked,
              (QList<std::pair<QString, int>>{{"ZQ1234567", 9}, {"1234567890", 7}, {"anne@froid.ca", 8}}));
    EXPECT_EQ(Shown(), QStringList({"Données obligatoires|3", "  Numéro du dossier|3"}));
    EXPECT_EQ(tree.AllNodes()[1]->Data().Ctrl, "edNumeroDossier");
    EXPECT_EQ(counts.Errors, 1);
}

TEST_F(ValidationTreeTest, TheMailingAddressAndTheExternalContactAreCheckedOnlyWhenTheyApply)
{
    // With the flag at 0 the mailing address has to be complete. The study has no street, town or
    // postal code for it, hence three problems; the province is given here and is not reported.
    Validate({{"ClientMailingAdressIsSite", "0"}, {"ClientMailingAdressProv", "Québec"}});
    EXPECT_EQ(Shown(), QStringList({"Données obligatoires|3", "  Client|3", "    Adresse de correspondance|3",
                                    "      Adresse|3", "      Ville|3", "      Code postal|3"}));

    // An empty company name: the contact is not asked for.
    Validate({{"PrescRespName", ""}});
    EXPECT_EQ(tree.Count(), 0);

    // A company name is what turns the contact checks on. The job title is supplied, so it is
    // missing from the problems expected below.
    const TOrvValidationCounts counts =
        Validate({{"PrescCompanyName", "Conseil inc."}, {"PrescRespFonction", "Ingénieur"}});
    EXPECT_EQ(Shown(), QStringList({"Données obligatoires|3", "  Personne-ressource externe|3",
                                    "    Nature des activités|3", "    Responsable du traitement du projet|3",
                                    "      Nom, prénom|3", "      Courriel|3"}));
    // Three problems for six nodes: the headings at the different depths are not counted.
    EXPECT_EQ(counts.Errors, 3);
    EXPECT_EQ(tree.AllNodes()[1]->Data().Ctrl, "tsAdminPresc");
}

TEST_F(ValidationTreeTest, LeavesTakeTheWindowsCaptionsWhenItHasThem)
{
    // Knows a single label and answers with an empty text for the rest, which makes the validation
    // fall back on its own wording, as for "Ville" below.
    inputs.Caption = [](const QString& Name) {
        return Name == u"lbProjectTitle" ? QStringLiteral("Titre") : QString();
    };
    // A title of two blanks is not empty for Validate, so the element is written, yet it must
    // count as missing just like the removed town.
    Validate({{"ProjectTitle", "  "}, {"ProjectTown", ""}});
    EXPECT_EQ(Shown(), QStringList({"Données obligatoires|3", "  Titre|3", "  Projet (lieu des travaux)|3",
                                    "    Ville|3"}));
}

TEST_F(ValidationTreeTest, WithoutAStudyEveryElementCountsAsMissing)
{
    inputs.Study = nullptr;
    // Called directly, because Validate would set the study again.
    const TOrvValidationCounts counts = ValidateProject(tree, inputs);
    // A lower bound is enough here: the exact number would change with every check added.
    EXPECT_GT(counts.Errors, 10);
    EXPECT_EQ(tree.Item(0)->Text(), "Conditions obligatoires");
    EXPECT_EQ(tree.Item(1)->Text(), "Données obligatoires");
}

// One prevalidation item: name, stored flag, message type, approval, and
// its nested items.
QString Item(const QString& Name, bool Valid, int Type, bool Approved = false, const QString& Nested = {})
{
    // The chained arg calls replace one placeholder after the other, so a name must not itself
    // contain a percent sign followed by a digit. The Approved element is always written, even
    // when 0; a test that needs it absent writes its XML by hand.
    return QStringLiteral("<PrevalidationItem><Name>%1</Name><Valid>%2</Valid><MessageType>%3</MessageType>"
                          "<Approved><Value>%4</Value></Approved>%5</PrevalidationItem>")
        .arg(Name)
        .arg(Valid ? 1 : 0)
        .arg(Type)
        .arg(Approved ? 1 : 0)
        .arg(Nested.isEmpty() ? QString()
                              : QStringLiteral("<PrevalidationItems>%1</PrevalidationItems>").arg(Nested));
}

// Builds one required document: whether it is asked for (Visible), whether it was received
// (Confirmed), and its sub-documents. Without any, the nested list is left out altogether instead
// of being written empty.
QString Document(const QString& Name, bool Visible, bool Confirmed, const QString& Nested = {})
{
    return QStringLiteral("<RequiredDocument><Name>%1</Name><Visible>%2</Visible>"
                          "<Confirmed><Value>%3</Value></Confirmed>%4</RequiredDocument>")
        .arg(Name)
        .arg(Visible ? 1 : 0)
        .arg(Confirmed ? 1 : 0)
        .arg(Nested.isEmpty() ? QString()
                              : QStringLiteral("<RequiredDocuments>%1</RequiredDocuments>").arg(Nested));
}

TEST_F(ValidationTreeTest, ReviewResultsAreShownInTheirGroupsButNotCounted)
{
    // A valid item without a failing descendant, such as "Historique" or "Commentaires", is left
    // out, while "Économies" stays because something below it failed. Approval brings "Surface"
    // from picture 3 down to 1. "Mesures" is not confirmed itself but shows as received, because
    // its innermost document is. "Lettre" is not asked for and is absent. Each heading takes the
    // worst state beneath it: 3 from "Pertes du module", 4 from "Factures".
    review =
        "<PrevalidationItems>" + Item("Ratio toiture", false, 3) + Item("Surface", false, 2, true) +
        Item("Historique", true, 3) + Item("Note", false, 0) + Item("Pertes du module", false, 2) +
        Item("Économies", true, 3, false,
             Item("Mesure A", true, 3, false,
                  Item("Économies manquantes", false, 3, true) + Item("Commentaires", true, 3))) +
        "</PrevalidationItems><RequiredDocuments>" + Document("Plans", true, true) +
        Document("Factures", true, false) + Document("Lettre", false, false) +
        Document("Mesures", true, false, Document("Mesure A", true, false, Document("Fiche", true, true))) +
        "</RequiredDocuments>";
    const QStringList groups = {
        "Prévalidation|3",      "  Ratio toiture|2", "  Surface|1",    "  Note|1",
        "  Pertes du module|3", "  Économies|1",     "    Mesure A|1", "      Économies manquantes|1",
        "Documents requis|4",   "  Plans|5",         "  Factures|4",   "  Mesures|5",
        "    Mesure A|5",       "      Fiche|5"};

    TOrvValidationCounts counts = Validate();
    EXPECT_EQ(Shown(), groups);
    // Zero although one result shows the error picture: review results never enter the counts.
    EXPECT_EQ(counts.Errors, 0);
    EXPECT_EQ(counts.Warnings, 0);
    // Each result points to its element for the review panel.
    const std::vector<TOrvValidationNode*> nodes = tree.AllNodes();
    EXPECT_EQ(nodes[1]->Data().TypeOf, TOrvValidationObjectPointerType::voptPreValidation);
    EXPECT_EQ(nodes[1]->Data().xPrevalItem, inputs.PrevalidationItems->ChildElements()[0]);
    // Node 10 is "Factures": eight prevalidation nodes, then the documents heading at 8 and
    // "Plans" at 9.
    EXPECT_EQ(nodes[10]->Data().TypeOf, TOrvValidationObjectPointerType::voptDocumentRequis);
    EXPECT_EQ(nodes[10]->Data().xDocRequis, inputs.RequiredDocuments->ChildElements()[1]);

    // A missing title adds its group in front of the review groups, which stay as they were, and
    // it alone is counted.
    counts = Validate({{"ProjectTitle", ""}});
    EXPECT_EQ(Shown(),
              QStringList({"Données obligatoires|3", "  Titre du projet / Nom de l'usine|3"}) + groups);
    EXPECT_EQ(counts.Errors, 1);
    EXPECT_EQ(counts.Warnings, 0);
}

TEST_F(ValidationTreeTest, ASubDocumentAskedForShowsUnderAGroupThatIsNot)
{
    // The group's own flag is down, yet one of its sub-documents is asked
    // for: the list counts it and the group is not satisfied without it.
    review =
        "<PrevalidationItems><PrevalidationItem><Name>Surface</Name><Valid>0</Valid>"
        "<MessageType>3</MessageType></PrevalidationItem></PrevalidationItems><RequiredDocuments>" +
        Document("Pièces", false, false, Document("Devis", true, false) + Document("Plan", false, false)) +
        Document("Annexes", false, false, Document("Photo", false, false)) +
        "<RequiredDocument><Name>Lettre</Name><Visible>1</Visible></RequiredDocument></RequiredDocuments>";
    Validate();
    // One for "Pièces" with its "Devis", and one for "Lettre". "Annexes" adds nothing, since
    // neither it nor its sub-document is asked for.
    EXPECT_EQ(inputs.RequiredDocuments->Get_ItemList().CountVisible(), 2);
    // An absent Confirmed element reads as not confirmed, which gives "Lettre" picture 4, and an
    // absent Approved as not approved, which leaves "Surface" a plain warning with picture 2.
    EXPECT_EQ(Shown(), QStringList({"Prévalidation|2", "  Surface|2", "Documents requis|4", "  Pièces|4",
                                    "    Devis|4", "  Lettre|4"}));

    // Reading the results for the tree writes nothing, not even the
    // confirmation a document lacks or the approval of a check.
    const quint64 revision = document.Revision();
    // Not through Validate, which would load the document anew and so hide a write made while the
    // tree is filled.
    ValidateProject(tree, inputs);
    EXPECT_EQ(document.Revision(), revision);
    EXPECT_EQ(inputs.RequiredDocuments->Get_ItemList()[2]->FindChildNode(u"Confirmed"), nullptr);
    EXPECT_EQ(inputs.PrevalidationItems->ChildElements()[0]->FindChildNode(u"Approved"), nullptr);
}

TEST_F(ValidationTreeTest, NothingToReviewAddsNoGroup)
{
    // "Surface" would be an open error by its own flag, type and approval, but its nested result
    // is valid and decides: picture 1. The only document is not asked for, so no documents heading
    // appears.
    review = "<PrevalidationItems>" + Item("Historique", true, 3) +
             Item("Surface", false, 2, false, Item("A", true, 2)) +
             "</PrevalidationItems><RequiredDocuments>" + Document("Lettre", false, false) +
             "</RequiredDocuments>";
    Validate();
    // A group whose own flag is down shows, accepted through its nested results.
    EXPECT_EQ(Shown(), QStringList({"Prévalidation|1", "  Surface|1"}));

    // This time there is no document list at all, and the only item is valid: both groups must
    // stay away.
    review = "<PrevalidationItems>" + Item("Historique", true, 3) + "</PrevalidationItems>";
    Validate();
    EXPECT_EQ(tree.Count(), 0);
}

TEST(ValidationObjectPointer, APrevalidationResultsLevelFollowsItsApprovalAndItsType)
{
    using L = TOrvValidationStateLevel;
    struct Case
    {
        bool valid, approved;
        int type;
        L level;
    };
    // A valid result is fine whatever its approval or type. Otherwise type 3 is a warning and type
    // 2 an error, and approval turns each into its override. Other types, here 0 and 7, are
    // messages, on which approval has no effect.
    const Case cases[] = {
        {true, false, 2, L::vslOk},
        {true, true, 3, L::vslOk},
        {false, false, 3, L::vslWarning},
        {false, false, 2, L::vslError},
        {false, false, 0, L::vslMessage},
        {false, true, 3, L::vslWarningOverride},
        {false, true, 2, L::vslErrorOverride},
        {false, true, 7, L::vslMessage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrevalidationLevel(c.valid, c.approved, c.type), c.level)
            << c.valid << c.approved << " type " << c.type;
}

TEST(ValidationObjectPointer, ThePictureFollowsTheKindTheGroupAndTheLevel)
{
    using L = TOrvValidationStateLevel;
    using K = TOrvValidationObjectPointerType;
    using G = TOrvValidationGroup;
    // The order matters: it gives the columns of the images arrays in the cases below.
    const L levels[] = {L::vslOk,      L::vslMessage, L::vslWarningOverride, L::vslErrorOverride,
                        L::vslWarning, L::vslError};
    struct Case
    {
        K kind;
        G group;
        std::array<int, 6> images;
    };
    // The field-like kinds have no picture of their own for overrides and warnings: everything
    // above a message shows 3. A group of required documents follows the document pictures, 5 when
    // settled and 4 when open; a group of required fields follows the prevalidation ones. For
    // example, an overridden error is 3 on a control, 1 on a prevalidation result and 5 on a
    // document.
    const Case cases[] = {
        {K::voptControl, G::vgUndefined, {0, 1, 3, 3, 3, 3}},
        {K::voptRfgObject, G::vgUndefined, {0, 1, 3, 3, 3, 3}},
        {K::voptZqProject, G::vgUndefined, {0, 1, 3, 3, 3, 3}},
        {K::voptTypeProjet, G::vgUndefined, {0, 1, 3, 3, 3, 3}},
        {K::voptGroup, G::vgRequiredDoc, {5, 5, 5, 5, 4, 4}},
        {K::voptGroup, G::vgRequiredField, {0, 1, 1, 1, 2, 3}},
        {K::voptPreValidation, G::vgUndefined, {0, 1, 1, 1, 2, 3}},
        {K::voptDocumentRequis, G::vgUndefined, {5, 5, 5, 5, 4, 4}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < 6; ++i) {
            TOrvValidationObjectPointer object;
            // Kind and group are set before the level, because the picture depends on them and an
            // object without a kind refuses a level.
            object.TypeOf = c.kind;
            object.FGroupType = c.group;
            object.SetStateLevel(levels[i]);
            EXPECT_EQ(object.ImageIndex(), c.images[i]) << int(c.kind) << " level " << i;
            EXPECT_EQ(object.StateLevel(), levels[i]);
        }

    TOrvValidationObjectPointer unknown;
    EXPECT_EQ(unknown.Display(), K::voptUndefined);
    EXPECT_EQ(unknown.Building, TOrvBuildingKind::bkReference);
    try {
        unknown.SetStateLevel(L::vslOk);
        // FAIL returns from the test instead of throwing, so the catch below does not swallow it.
        // The try block is there to read the message as well as the type of the error.
        FAIL() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Type inconnu !");
    }
}

TEST(ValidationStatus, TextPictureAndSubmissionFollowTheCounts)
{
    const QString beyond =
        " Votre projet est hors-limite ( > 500 000$ d'appui financier), prière d'en discuter "
        "avec votre représentant d'VeltaPower.";
    struct Case
    {
        bool submission;
        int errors, warnings;
        double aid;
        int kind, picture;
        QString text;
    };
    // Counts of -1 mean not validated yet (kind 1). Errors alone give kind 2, warnings alone 3,
    // both 4 and neither 5. A submission file is kind 0 whatever its counts. The note on the aid
    // starts at exactly 500000, not at 499999.99, and joins a valid project or a submission; a
    // project with errors goes without it even at 600000. Singular and plural follow each count
    // separately.
    const Case cases[] = {
        {false, -1, -1, 0, 1, 2, "Validation requise."},
        {false, 2, 0, 0, 2, 3, "Projet non valide. 2 erreurs"},
        {false, 1, 2, 0, 4, 3, "Projet non valide. 1 erreur et 2 avertissements"},
        {false, 1, 1, 600000, 4, 3, "Projet non valide. 1 erreur et 1 avertissement"},
        {false, 0, 1, 0, 3, 4, "Projet valide. 1 avertissement"},
        {false, 0, 0, 499999.99, 5, 4, "Projet valide. "},
        {false, 0, 0, 500000, 5, 4, "Projet valide. " + beyond},
        {true, 3, 0, 0, 0, 4, "Fichier soumission."},
        {true, -1, -1, 500000, 0, 4, "Fichier soumission." + beyond},
    };
    for (const Case& c : cases) {
        const TOrvValidationStatus status = ValidationStatusOf(c.submission, c.errors, c.warnings, c.aid);
        EXPECT_EQ(status.Kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(status.Picture, c.picture) << c.text.toStdString();
        EXPECT_EQ(status.Text, c.text);
        // Only a project validated without errors or warnings can be submitted; a single warning
        // is enough to prevent it.
        EXPECT_EQ(status.CanSubmit(), c.kind == 5);
    }
}

}  // namespace
