/*
 * Holds the choices of a new project and keeps them consistent with each other and with the model.
 * Begin creates the project, Show resets the inputs, and Finish names the project, then keeps or
 * deletes it. Changes of title, nature, family or identifier end in UpdateState, which writes both
 * refrigerants to the project's item, then reads back whether they are admissible.
 */
#include "ui/modules/refrigeration/rfg_new_project.h"

#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "ui/modules/refrigeration/rfg_project_editor.h"

void TOrvRfgNewProjectLogic::Begin(TOrvPmeMainProject& MainPrj)
{
    FMainPrj = &MainPrj;
    // Stays null when the created project is of another class; the other methods test for that,
    // and UpdateState then keeps OK disabled.
    FProjet = dynamic_cast<TOrvrfgProject*>(MainPrj.NewProject(TOrvPmeProjectType::pptRefrigeration));
}

void TOrvRfgNewProjectLogic::Show(bool English)
{
    // Holds UpdateState back while both sides are refilled. SetNature is called after the
    // decrement, so a single update covers the whole reset.
    ++FUpdating;
    for (int side = 0; side < 2; ++side) {
        FFamilies[side] = {
            {static_cast<int>(TOrvrfgTypeRefrigerant::rtrfAmmoniac),
             English ? QStringLiteral("Ammonia") : QStringLiteral("Ammoniac"), true},
            {static_cast<int>(TOrvrfgTypeRefrigerant::rtrfHalocarbone),
             English ? QStringLiteral("Halocarbon") : QStringLiteral("HFC/HCFC"), true},
        };
        SelectFamily(side, TOrvrfgTypeRefrigerant::rtrfAmmoniac);
    }
    FTitle = QStringLiteral("Nouveau projet");
    FDescription.clear();
    --FUpdating;
    SetNature(TOrvProjectType::ptExistingBuilding);
}

void TOrvRfgNewProjectLogic::Finish(bool Ok)
{
    if (FProjet)
        FProjet->SetName(FTitle);
    // With OK both pointers are kept, so RfgProjet still answers the new project afterwards.
    if (!Ok) {
        if (FMainPrj && FProjet)
            FMainPrj->DeleteProject(FProjet);
        FProjet = nullptr;
        FMainPrj = nullptr;
    }
}

void TOrvRfgNewProjectLogic::SetTitle(const QString& Value)
{
    FTitle = Value;
    UpdateState();
}

void TOrvRfgNewProjectLogic::SetNature(TOrvProjectType Value)
{
    FNature = Value;
    if (FProjet && FProjet->Info())
        FProjet->Info()->SetTypeOfProj(Value);
    UpdateState();
}

void TOrvRfgNewProjectLogic::SelectFamily(int Side, TOrvrfgTypeRefrigerant Family)
{
    for (const TItem& item : FFamilies[Slot(Side)])
        if (item.ID == static_cast<int>(Family)) {
            FFamily[Slot(Side)] = Family;
            FillIdentifiers(Side);
            UpdateState();
            return;
        }
}

void TOrvRfgNewProjectLogic::SelectIdentifier(int Side, TOrvrfgIDrefrigerant Id)
{
    for (const TItem& item : FIdentifiers[Slot(Side)])
        if (item.ID == static_cast<int>(Id)) {
            FIdentifier[Slot(Side)] = Id;
            UpdateState();
            return;
        }
}

void TOrvRfgNewProjectLogic::FillIdentifiers(int Side)
{
    QVector<TItem>& items = FIdentifiers[Slot(Side)];
    items.clear();
    for (TOrvrfgIDrefrigerant id : RfgFamilyRefrigerants(FFamily[Slot(Side)]))
        items.append({static_cast<int>(id), TOrvrfgProject::GetIDrefrigerant(id), true});
    // The former identifier may not belong to the new family, so the side goes back to undefined.
    FIdentifier[Slot(Side)] = TOrvrfgIDrefrigerant::rrIndefini;
}

void TOrvRfgNewProjectLogic::UpdateState()
{
    if (FUpdating > 0)
        return;
    TOrvrfgProjectItem* info = FProjet ? FProjet->Info() : nullptr;
    if (info) {
        for (int side = 0; side < 2; ++side) {
            info->SetRefrigerant(side, FFamily[side]);
            info->SetIDrefrigerant(side, FIdentifier[side]);
        }
    }
    FTitleIsRed = FTitle.trimmed().isEmpty();

    const bool newConstruction = FNature == TOrvProjectType::ptNewConstruction;
    FInitialOption = newConstruction ? TOrvControlOption::coNotUsed : TOrvControlOption::coNormal;
    // A replacement that starts from ammonia may not end in halocarbon: with ammonia on side 0 and
    // an existing building, the halocarbon item of side 1 becomes inactive. A new construction
    // lifts that limit.
    const bool halocarbonAllowed = newConstruction || FFamily[0] != TOrvrfgTypeRefrigerant::rtrfAmmoniac;
    bool selectedActive = true;
    for (TItem& item : FFamilies[1]) {
        if (item.ID == static_cast<int>(TOrvrfgTypeRefrigerant::rtrfHalocarbone))
            item.Active = halocarbonAllowed;
        if (item.ID == static_cast<int>(FFamily[1]))
            selectedActive = item.Active;
    }
    if (!selectedActive) {
        for (const TItem& item : FFamilies[1])
            if (item.Active) {
                // Refills the final identifiers and comes back here.
                SelectFamily(1, static_cast<TOrvrfgTypeRefrigerant>(item.ID));
                // The nested call has already done the rest, OnChange included. It goes no deeper,
                // because the item it selected is active and passes the test above.
                return;
            }
    }

    FMessage.clear();
    FPicture = -1;
    // Not admissible is tested first, so it wins when the model reports limitations as well.
    if (info && info->RefrigerantIsNotAdmissible()) {
        FMessage = QStringLiteral("Projet non admissible");
        FPicture = 1;
    } else if (info && info->RefrigerantHaveLimitations()) {
        FMessage = QStringLiteral("Projet admissible avec restrictions");
        FPicture = 0;
    }
    FOkEnabled = !FTitleIsRed && info && info->NewProjectIsOK();
    if (FOnChange)
        FOnChange();
}
