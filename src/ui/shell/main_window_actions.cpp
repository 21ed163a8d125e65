/*
 * Turns one static table of commands into Qt actions and lets the rest of the program reach them
 * by name. The constructor makes an action from each table row and files it both in a list and in
 * a name index; handlers are attached afterwards through that index. Category, tag and the handled
 * mark travel on the action itself as dynamic properties, so the static readers need nothing but
 * the action.
 */
#include "ui/shell/main_window_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

namespace
{

// Keys shared by the code that writes these properties and the code that reads them back. A
// property that was never set reads as an invalid variant, which converts to false, 0 or an empty
// string.
const char* const HandledProperty = "orvHandled";
const char* const CategoryProperty = "orvCategory";
const char* const TagProperty = "orvTag";

QString S(const char* Text)
{
    return QString::fromUtf8(Text);
}

}  // namespace

QString ProgrammeFlagCaption()
{
    return S("Programme d'appui aux initiatives (VeltaPower)");
}

// The first piece ends in a space, so the joined caption reads "Site du programme Industriel".
QString ProgrammeWebsiteCaption()
{
    return S("Site du programme ") + S("Industriel");
}

// Built on the first call, then the same list is returned by reference. Names must stay unique,
// because a repeated one would replace the earlier entry in the name index; captions may repeat,
// as the two "Entraînement à Fréquence Variable" rows do.
const QList<TOrvActionRow>& MainWindowActionTable()
{
    static const QList<TOrvActionRow> table = {
        {"ChangeUnitsACT", "Projet", S("Utiliser unités SI"), S("Changement du système d'unités"), false, 1},
        {"actUniteSI", "test", S("Métrique (SI)"), {}, true},
        {"actUniteIP", "test", S("Impérial (IP)"), {}, true},
        {"NewProjectAct", "MenuFichier", S("Créer demande d'appui...."), {}},
        {"Action1", "MenuFichier", S("Action1"), {}},
        {"OpenProjectACT", "MenuFichier", S("Ouvrir..."), S("Ouvrir un porjet")},
        {"VEHOpenACT", "MenuFichier", S("Ouvrir fichier soumission..."), {}},
        {"SaveProjectACT", "MenuFichier", S("Enregistrer"), S("Enregistrer le projet courant")},
        {"SaveAsProjectACT", "MenuFichier", S("Enregistrer sous..."),
         S("Enregistrer le projet courant sous un autre nom")},
        {"mnuFermer1", "MenuFichier", S("Fermer"), {}},
        {"mnuQuit", "MenuFichier", S("Quitter"), {}},
        {"actImportInfoNominative",
         "MenuFichier",
         S("Importation des données nominatives d'un fichier..."),
         {}},
        {"SubmitProjectACT", "Projet", S("Valider le projet pour soumission"), {}},
        {"PrescReportAct", "Rapports", S("Rapport-synthèse"), {}},
        {"ActRappSaisie", "Rapports", S("Rapport de saisie"), {}},
        {"mnuImportExcel", "MenuProjet", S("Importer chiffrier Excel ..."), {}},
        {"mnuImportPrjRefrigeration", "MenuProjet", S("Importer fichier Réfrigération 1.0 ..."), {}},
        {"mnuCalcGistol", "MenuSimulation", ProgrammeFlagCaption(), {}, true},
        {"mnuAide1", "MenuAide", S("Guide méthodologique"), {}},
        {"mnuWebsite", "MenuAide", ProgrammeWebsiteCaption(), {}},
        {"mnuAbout", "MenuAide", S("À propos..."), {}},
        {"actShowCalculator", "MenuOutils", S("Calculatrice"), {}},
        {"actModeAnalyse", "MenuOutils", S("Mode Analyse"), {}, true},
        {"mnuDelPrj", "MenuProjet", S("Supprimer..."), {}},
        {"mnuRenPrj", "MenuProjet", S("Propriétés..."), {}},
        {"mnuNewPrj", "MenuProjet", S("Nouveau"), {}},
        {"mnuNewPrjCompression", "MenuProjet", S("Compression d'air"), {}},
        {"mnuNewPrjEclairage", "MenuProjet", S("Éclairage"), {}},
        {"mnuNewPrjPompage", "MenuProjet", S("Pompage"), {}},
        {"mnuNewPrjPompageDebitFixe", "MenuProjet", S("Débit fixe"), {}},
        {"mnuNewPrjPompageDebitVar", "MenuProjet", S("Débit variable"), {}},
        {"mnuNewPrjPompageEFV", "MenuProjet", S("Entraînement à Fréquence Variable"), {}},
        {"mnuNewPrjToolsPuis", "MenuProjet", S("Puissance à l'arbre (utilitaire)"), {}},
        {"mnuNewPrjRefrigeration", "MenuProjet", S("Réfrigération"), {}},
        {"mnuNewPrjVentilation", "MenuProjet", S("Ventilation"), {}},
        {"mnuNewPrjVentilationDebitCons", "MenuProjet", S("Débit constant"), {}},
        {"mnuNewPrjVentilationEFV", "MenuProjet", S("Entraînement à Fréquence Variable"), {}},
        {"mnuNewPrjAutresSystemes", "MenuProjet", S("Autre système"), {}},
        {"HelpACT", "", S("Aide..."), {}},
        {"actRfgAddZone", "Réfrigération", S("Zone / Procédé"), {}},
        {"actRfgAddCompresseur", "Réfrigération", S("Compresseur"), {}},
        {"actRfgAddCondenseur", "Réfrigération", S("Condenseur"), {}},
        {"actRfgAddEvaporateur", "Réfrigération", S("Évaporateur"), {}},
        {"actRfgZoomReset", "Réfrigération", S("Réinitialiser"), {}},
        {"actRfgAffNoms", "Réfrigération", S("Noms"), {}, true},
        {"actRfgAffMesures", "Réfrigération", S("Mesures"), {}, true},
    };
    return table;
}

// Owner becomes the Qt parent of the actions and of the unit group, and deletes them when it is
// destroyed.
TOrvMainActions::TOrvMainActions(QObject* Owner)
{
    for (const TOrvActionRow& row : MainWindowActionTable()) {
        auto* action = new QAction(row.Caption, Owner);
        const QString name = QString::fromLatin1(row.Name);
        action->setObjectName(name);
        action->setProperty(CategoryProperty, S(row.Category));
        // A row without a hint shows its caption as tooltip: actUniteSI gives "Métrique (SI)",
        // while SaveProjectACT gives "Enregistrer le projet courant". The status tip has no such
        // fallback and stays empty.
        action->setToolTip(row.Hint.isEmpty() ? row.Caption : row.Hint);
        action->setStatusTip(row.Hint);
        action->setCheckable(row.Checkable);
        SetTag(action, row.Tag);
        FActions << action;
        FByName.insert(name, action);
    }
    // The two unit commands tick one another off.
    auto* units = new QActionGroup(Owner);
    units->setExclusive(true);
    // These lookups need the loop above to have run and the table to keep the rows actUniteSI,
    // actUniteIP and HelpACT; the results are used without a null test.
    units->addAction(Find(QStringLiteral("actUniteSI")));
    units->addAction(Find(QStringLiteral("actUniteIP")));
    Find(QStringLiteral("HelpACT"))->setShortcut(QKeySequence(Qt::Key_F1));
}

// The match is case-sensitive, and an unknown name gives nullptr.
QAction* TOrvMainActions::Find(const QString& Name) const
{
    return FByName.value(Name, nullptr);
}

// Name must be in the table; the assertion checks this only in debug builds. Handlers add up: a
// second call for the same name leaves the first connected, and both run in the order they were
// attached.
void TOrvMainActions::SetHandler(const char* Name, std::function<void()> Handler)
{
    QAction* action = Find(QString::fromLatin1(Name));
    Q_ASSERT(action);
    action->setProperty(HandledProperty, true);
    // The action is also the context object, so the connection ends with it. The checked state
    // sent by the signal is dropped, so a handler of a checkable command has to read it from the
    // action. Changing the tick with setChecked does not run the handler.
    QObject::connect(action, &QAction::triggered, action, [Handler = std::move(Handler)] { Handler(); });
}

// Accepts nullptr and answers false for it, unlike the category and tag readers below, which need
// a valid action.
bool TOrvMainActions::IsHandled(const QAction* Action)
{
    return Action && Action->property(HandledProperty).toBool();
}

QString TOrvMainActions::Category(const QAction* Action)
{
    return Action->property(CategoryProperty).toString();
}

int TOrvMainActions::Tag(const QAction* Action)
{
    return Action->property(TagProperty).toInt();
}

// Replaces the tag set from the table, so a command's tag can change while the program runs.
void TOrvMainActions::SetTag(QAction* Action, int Tag)
{
    Action->setProperty(TagProperty, Tag);
}
