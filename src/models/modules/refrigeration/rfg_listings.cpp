// The listings of the refrigeration model for the inspection tree.

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>
#include <vector>

namespace
{

// Line n of the project component's captions. The listings of the other components take their
// shared labels from here too, so a change to those lines shows up in all of them.
QString ProjectCaption(int n)
{
    return RfgCaptionLine(TOrvrfgComponentType::rctProjet, n);
}

// Sets the number of decimals alone; the other members of the format keep their default values.
TOrvNumFmt Dec(int Decimals)
{
    return {.Decimals = Decimals};
}

// The measure partner's state and the reasons it is not enabled.
void ListMeasurePartner(TOrvvarList& sl, const TOrvrfgMesure& measure)
{
    // These states are computed, not stored: for a measure each of them can run the applicability
    // test again and rebuild its list of reasons.
    sl.addFmt(QStringLiteral("   IsEnabled"), measure.IsEnabled(), false);
    sl.addFmt(QStringLiteral("   IsActive"), measure.IsActive(), false);
    sl.addFmt(QStringLiteral("   IsDisponible"), measure.IsDisponible(), false);
    sl.addFmt(QStringLiteral("   IsActiveAndValid"), measure.IsActiveAndValid(), false);
    // The state is asked again right before the reasons are read, because GetIsEnabled empties and
    // refills EnabledList. The count can be 0 for a disabled measure: a kind that the version-3
    // rules do not offer is disabled without a message.
    if (!measure.IsEnabled()) {
        const TOrvrfgMsgValidationList& reasons = measure.EnabledList();
        sl.addFmt(QStringLiteral("   EnabledList.Count"), reasons.Count());
        for (int i = 0; i < reasons.Count(); ++i)
            sl.Add(QStringLiteral("   ") + reasons.Strings(i));
    }
    measure.InputVar().Vlist(sl);
}

// Stops at the first active object; an empty list gives false. TOrvrfgObject::Vlist uses it to
// decide whether a list of measures gets a node of its own.
bool HasActive(const TOrvrfgObjects& list)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->IsActive())
            return true;
    return false;
}

// The component lists, each that has an active object; Replaced is listed
// as Replacement (the project's measures in kind order).
void ListComponents(TOrvvarList& sl, const TOrvrfgObjectsList& lists, const QString& TagName,
                    const TOrvrfgObjects* Replaced = nullptr, TOrvrfgObjects* Replacement = nullptr)
{
    // The title shows the number of active objects over the lists, not the number of lists. This
    // node is closed by the last DecLevel of the function.
    sl.AddNodeAndTitle(TagName, lists.GetNbActives());
    for (int i = 0; i < lists.Count(); ++i) {
        TOrvrfgObjects* list = lists.GetItem(i);
        // The test comes before the list's Vlist, which would otherwise open a node and a totals
        // block for a list with nothing to show.
        if (list->GetNbActives() == 0)
            continue;
        (list == Replaced ? Replacement : list)->Vlist(sl);
        // A list's Vlist returns with its own node still open, so that an override can add lines
        // under it; the caller has to close it. Without this step the next list would be nested in
        // the previous one.
        sl.DecLevel();
    }
    sl.DecLevel();
}

}  // namespace

// Lists one object: its states, its partners, then its figures. A node opened here stays open on
// return, so that an override can append its own lines and the caller closes it.
void TOrvrfgObject::Vlist(TOrvvarList& sl)
{
    // An object without a list, or whose id its list does not hold, gets neither a node nor an
    // XmlID line. The null test has to come first, as Objects() may be empty.
    const bool found = Objects() && Objects()->FindByID(XmlID()) >= 0;
    if (found)
        sl.AddNodeAndTitle(TVname(), TVname(), -1, QStringLiteral("---------- "));
    // The sort flag is on for the two blocks of plain properties and off for the links between
    // them, where a heading must stay directly above its partners.
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">Name"), Name());
    sl.addFmt(QStringLiteral(">Desc"), Desc());
    sl.addFmt(QStringLiteral(">NoModele"), NoModele());
    sl.addFmt(QStringLiteral(">Manufacturier"), Manufacturier());
    if (found)
        sl.addFmt(QStringLiteral("XmlID"), XmlID());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("IsEnabled"), IsEnabled(), false);
    // For a measure, GetIsActive clears the tick of an inactive one. IsChecked is read after it,
    // so the next line shows the tick as that test leaves it.
    sl.addFmt(QStringLiteral("IsActive"), IsActive(), false);
    sl.addFmt(QStringLiteral("IsChecked"), IsChecked(), false);
    sl.addFmt(QStringLiteral("IsDisponible"), IsDisponible(), false);
    sl.addFmt(QStringLiteral("IsConnected"), IsConnected(), false);
    sl.addFmt(QStringLiteral("IsActiveAndValid"), IsActiveAndValid(), false);
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("NbErrorsOfObject"), NbErrorsOfObject());
    sl.SetGoSort(false);

    // One pass for each kind of partner. The line with the count is written even when it is 0, so
    // the listing also shows which links the object could have but lacks.
    for (int i = 0; i < LinkObjects().Count(); ++i) {
        const TOrvrfgObjects& links = *LinkObjects().GetItem(i);
        const bool measures = links.TypeOf() == TOrvrfgComponentType::rctMesure;
        sl.addFmt(ProjectCaption(16) + u' ' + RfgPluralCaption(links.TypeOf()), links.Count());
        // Kept in a constant so that AddNode and the DecLevel after the loop are decided by the
        // same answer. Testing again after the loop could differ, since listing a measure
        // evaluates its state anew, and the levels would no longer match.
        const bool node = measures && HasActive(links);
        if (node)
            sl.AddNode(links.TagName());
        // All partners are listed here, active or not; only the node depends on activity. Their
        // numbers start at 1, so index 0 is shown as "#1".
        for (int n = 0; n < links.Count(); ++n) {
            const TOrvrfgObject& partner = *links.GetItem(n);
            sl.addFmt(QStringLiteral("+++ ") + partner.TagName() + QStringLiteral(" #") +
                          QString::number(n + 1),
                      partner.Name());
            // A partner that is a measure also gets its states, the reasons against it and its
            // entered values; other partners are shown by name only, as they are listed in full
            // under their own component list.
            if (const auto* measure = dynamic_cast<const TOrvrfgMesure*>(&partner))
                ListMeasurePartner(sl, *measure);
        }
        if (node)
            sl.DecLevel();
    }

    // The secondary links are a single flat list of mixed kinds, so the tag name of each partner
    // is what tells them apart.
    const TOrvrfgObjects& secondary = SecLinkObjects();
    sl.AddTitle(ProjectCaption(17), secondary.Count(), QStringLiteral("---"));
    for (int n = 0; n < secondary.Count(); ++n) {
        const TOrvrfgObject& partner = *secondary.GetItem(n);
        sl.addFmt(QStringLiteral("   ") + partner.TagName() + QStringLiteral(" #") + QString::number(n + 1),
                  partner.Name());
    }
    // The object may stand outside a list; the caption then ends without a tag name.
    sl.addFmt(ProjectCaption(18) + u' ' + (Objects() ? Objects()->TagName() : QString()), NumberOf());

    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Puissance"), Puissance(), Dec(1));
    sl.addFmt(QStringLiteral("HrsFonctAn"), HrsFonctAn(), Dec(4));
    sl.addFmt(QStringLiteral("Consommation"), Consommation(), Dec(0));
    sl.addFmt(QStringLiteral("FacteurUtilisation"), FacteurUtilisation(), Dec(4));
    sl.addFmt(QStringLiteral("LongName"), LongName());
    sl.addFmt(QStringLiteral("InfoName"), InfoName());
    sl.addFmt(QStringLiteral("ShortName"), ShortName());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("TagName"), TagName());
    sl.addFmt(QStringLiteral("TagSuff"), TagSuff());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("TVname"), TVname());
    sl.addFmt(QStringLiteral("DrawXofs"), DrawXofs(), Dec(4));
    sl.addFmt(QStringLiteral("DrawYofs"), DrawYofs(), Dec(4));
    sl.addFmt(QStringLiteral("DrawPos.X"), DrawPos().x());
    sl.addFmt(QStringLiteral("DrawPos.Y"), DrawPos().y());
    sl.addFmt(QStringLiteral("DrawText"), DrawText());
    sl.SetGoSort(false);
}

void TOrvrfgObjects::Vlist(TOrvvarList& sl)
{
    // This node is left open on return, for the overrides that add totals and for the caller that
    // closes it. The title gives the number of active objects, which is also the number of objects
    // listed below.
    sl.AddNodeAndTitle(TagName(), TagName(), GetNbActives(), QStringLiteral(" +++++++"));
    for (int i = 0; i < Count(); ++i) {
        TOrvrfgObject* object = GetItem(i);
        // Skipped before its Vlist runs, so the DecLevel below is reached only for objects that
        // were listed.
        if (!object->IsActive())
            continue;
        object->Vlist(sl);
        // Closes the node that the object's Vlist left open, so the next object stands beside it
        // and not inside it.
        sl.DecLevel();
    }
    // The totals have a node of their own, closed below, at the same depth as the objects.
    sl.AddNodeAndTitle(ProjectCaption(19) + u' ' + TagName());
    // A list of measures has no totals of this kind; its override adds the savings and the counts
    // by group instead.
    if (TypeOf() != TOrvrfgComponentType::rctMesure) {
        sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
        sl.addFmt(QStringLiteral("Puissance"), Puissance(), Dec(1));
        sl.addFmt(QStringLiteral("Consommation"), Consommation(), Dec(0));
    }
    sl.DecLevel();
}

void TOrvrfgMesures::Vlist(TOrvvarList& sl)
{
    // The base call comes first because it opens the node under which the lines below are placed.
    TOrvrfgObjects::Vlist(sl);
    for (int g = 0; g < 3; ++g)
        sl.addFmt(TagName() + u' ' + CaptionOf(RfgMesuresTypeCaptions, g), QString::number(GetNbByType(g)));
    // This sum takes every measure of the list, whereas the counts above and below take only those
    // that are active and valid. A figure left on an inactive measure would therefore show up
    // here.
    sl.addFmt(QStringLiteral("EconomieskWh"), EconomiesKwh(), Dec(0));
    sl.addFmt(QStringLiteral("NbActivesAndValid"), NbActivesAndValid());
}

// Lists the components as they stand, with no list replaced. It closes its own node, so unlike the
// lists it contains it asks nothing of its caller.
void TOrvrfgObjectsList::Vlist(TOrvvarList& sl)
{
    ListComponents(sl, *this, TagName());
}

// Opens and closes its own node, so the caller can go on adding lines at its own level.
void TOrvrfgRequisOperation::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ProjectCaption(21));
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("NbPeriods"), NbPeriods());
    // Runs over all the period slots and not just NbPeriods, so unused periods also appear, in
    // both loops.
    for (int i = 0; i < PeriodCount; ++i)
        sl.addFmt(GetDefaultPeriodName(i), GetPeriodLabel(i));
    sl.addFmt(QStringLiteral("TotHrsSemPer"), TotHrsSemPer(), Dec(4));
    for (int i = 0; i < PeriodCount; ++i)
        sl.addFmt(QStringLiteral("HeuresAnPer.") + GetDefaultPeriodName(i), GetHrsAnPer(i), Dec(4));
    sl.DecLevel();
}

void TOrvrfgProjectItem::Vlist(TOrvvarList& sl)
{
    // Opens the item's node; the lines below and the two nested listings are placed under it.
    TOrvrfgObject::Vlist(sl);
    sl.addFmt(QStringLiteral("TypeOfProj"),
              CaptionOf(RfgProjectKindCaptions, static_cast<int>(TypeOfProj())));
    sl.addFmt(QStringLiteral("TypeNo"), TypeNo());
    // Index 0 is the initial refrigerant and 1 the final one; the suffix keeps the two sets of
    // lines apart.
    for (int i = 0; i < 2; ++i) {
        const QString suffix =
            u'.' + (i == 0 ? CaptionOf(RfgInitialCaption, 0) : CaptionOf(RfgFinalCaption, 0));
        sl.addFmt(QStringLiteral("Refrigerant") + suffix,
                  CaptionOf(RfgRefrigerantFamilyCaptions, static_cast<int>(GetRefrigerant(i))));
        // Two functions share this name: the item's gives the identifier for the index, the
        // project's turns that identifier into what is printed.
        sl.addFmt(QStringLiteral("IDRefrigerant") + suffix,
                  TOrvrfgProject::GetIDrefrigerant(GetIDrefrigerant(i)));
        sl.addFmt(QStringLiteral("RefrigerantIsHFC") + suffix, GetRefrigerantIsHFC(i), false);
    }
    sl.addFmt(QStringLiteral("RefrigerantValidInputs"), RefrigerantValidInputs(), false);
    sl.addFmt(QStringLiteral("RefrigerantIsNotAdmissible"), RefrigerantIsNotAdmissible(), false);
    sl.addFmt(QStringLiteral("RefrigerantHaveLimitations"), RefrigerantHaveLimitations(), false);
    sl.addFmt(QStringLiteral("NewProjectIsOK"), NewProjectIsOK(), false);
    sl.addFmt(QStringLiteral("ReferenceCurve"),
              CaptionOf(RfgReferenceCurveCaptions, static_cast<int>(ReferenceCurve())));
    sl.addFmt(QStringLiteral("FinalRefrigerantIsAmmoniac"), FinalRefrigerantIsAmmoniac(), false);
    // The detailed costs are listed only under the version-3 rules; an item without a project
    // leaves them out as well.
    if (Project() && Project()->IsV3()) {
        sl.addFmt(QStringLiteral("CostsEquipments"), CostsEquipments());
        sl.addFmt(QStringLiteral("CostsInstallation"), CostsInstallation());
        sl.addFmt(QStringLiteral("CostsEngineering"), CostsEngineering());
        sl.addFmt(QStringLiteral("CostsOthers"), CostsOthers());
        sl.addFmt(QStringLiteral("TotalCosts"), TotalCosts());
    }
    RequisOperation().Vlist(sl);
    MesuresProj().Vlist(sl);
    // Closes the node that the listing of the measures leaves open, as the operation requirements
    // close theirs. The item's own node stays open for the caller, like that of any other object.
    sl.DecLevel();
}

void TOrvrfgProject::Vlist(TOrvvarList& sl)
{
    TOrvPmeCustomProject::Vlist(sl);
    // The listing shows the measures by kind; the project's own list keeps
    // its order, which decides the stored order and which measure carries
    // the aid totals.
    std::vector<TOrvrfgMesure*> byKind;
    // Copies the pointers only, so sorting them leaves the order in FMesures untouched.
    for (int i = 0; i < FMesures->Count(); ++i)
        byKind.push_back(FMesures->GetItem(i));
    // The sort must be stable: the comparison gives 0 for measures of one kind whose owners have
    // the same RefNo, and these keep their project order. Kinds 8, 1, 8 with such owners become 1,
    // then the first 8, then the second.
    std::stable_sort(byKind.begin(), byKind.end(), [](const TOrvrfgMesure* a, const TOrvrfgMesure* b) {
        return CompareMesuresByKind(a, b) < 0;
    });
    // The view exists for this call only, while the measures stay with the project. It takes over
    // the list type because the tag name, and so the title of the node, is built from it.
    TOrvrfgMesuresView sorted(FComponents.get(), FMesures->TypeOfList());
    for (TOrvrfgMesure* measure : byKind)
        sorted.Add(measure);
    // The project's list is recognised by its address and listed through the sorted view; the
    // other component lists are shown in their own order.
    ListComponents(sl, *FComponents, FComponents->TagName(), FMesures, &sorted);
}

void TOrvrfgCondEvap::Vlist(TOrvvarList& sl)
{
    TOrvrfgObject::Vlist(sl);
    sl.addFmt(QStringLiteral(">NbOfVentilators"), NbOfVentilators());
    sl.addFmt(QStringLiteral(">VentilatorPower"), VentilatorPower(), Dec(4));
    // The efficiency is listed only outside the version-3 rules; the resulting PolyVentEfficiency
    // below is shown under both.
    if (!IsV3())
        sl.addFmt(QStringLiteral(">VentilatorEfficiency"), VentilatorEfficiency(), Dec(4));
    // The value is a fraction and is shown as a percentage: 0.85 is listed as 85.
    sl.addFmt(QStringLiteral("PolyVentEfficiency"), PolyVentEfficiency() * 100, Dec(4));
    sl.addFmt(QStringLiteral("VentilatorKW"), VentilatorKW(), Dec(4));
}

void TOrvrfgCondenseur::Vlist(TOrvvarList& sl)
{
    TOrvrfgCondEvap::Vlist(sl);
    sl.addFmt(QStringLiteral(">CondenserType"),
              CaptionOf(RfgCondenserTypeCaptions, static_cast<int>(CondenserType())));
    sl.addFmt(QStringLiteral(">Capacity"), Capacity(), Dec(4));
    sl.addFmt(QStringLiteral(">NbOfPumps"), NbOfPumps());
    sl.addFmt(QStringLiteral(">PumpPower"), PumpPower(), Dec(4));
    // The version-3 rules swap one line for another: no pump efficiency, but the heat recovery
    // flag.
    if (!IsV3())
        sl.addFmt(QStringLiteral(">PumpEfficiency"), PumpEfficiency(), Dec(4));
    else
        sl.addFmt(QStringLiteral(">Recuperation"), Recuperation(), false);
    sl.addFmt(QStringLiteral("PolyPumpEfficiency"), PolyPumpEfficiency() * 100, Dec(4));
    sl.addFmt(QStringLiteral("TotalCapacity"), TotalCapacity(), Dec(4));
    sl.addFmt(QStringLiteral("IsEvaporative"), IsEvaporative(), false);
    sl.addFmt(QStringLiteral("SCTmax"), SCTmax(), Dec(4));
    sl.addFmt(QStringLiteral("PumpKW"), PumpKW(), Dec(4));
    // The link list may be absent. The shares are shown from two compressors up, since with a
    // single one there is no split to look at.
    const TOrvrfgObjects* compressors = LinkList(TOrvrfgComponentType::rctCompresseur);
    if (compressors && compressors->Count() > 1) {
        for (int i = 0; i < compressors->Count(); ++i) {
            const TOrvrfgObject* compressor = compressors->GetItem(i);
            // The share is a fraction of the hours, so 0.25 is shown as 25 with one decimal.
            sl.addFmt(QStringLiteral("RatioHrsFonctAnKomp ") + compressor->Name() + QStringLiteral(" (%)"),
                      GetCompressorHoursShare(compressor) * 100, Dec(1));
        }
    }
}

void TOrvrfgCondenseurs::Vlist(TOrvvarList& sl)
{
    // The base call has already closed its totals node, so the lines below are placed directly
    // under the node of the list.
    TOrvrfgObjects::Vlist(sl);
    sl.addFmt(QStringLiteral("PumpKW"), PumpKW(), Dec(4));
    sl.addFmt(QStringLiteral("VentilatorKW"), VentilatorKW(), Dec(4));
    sl.addFmt(QStringLiteral("TotalCapacity"), TotalCapacity(), Dec(4));
    sl.addFmt(QStringLiteral("MaxInputTemperature"), MaxInputTemperature(), Dec(4));
}

void TOrvrfgRequisRefrig::Vlist(TOrvvarList& sl)
{
    // Without a zone the title stays empty. The node is closed at the end of the function, so the
    // caller has no level to undo.
    sl.AddNodeAndTitle(RfgCaptionLine(TOrvrfgComponentType::rctZone, 9), FZone ? FZone->Name() : QString());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral(">ConductionParois"), ConductionParois(), Dec(4));
    sl.addFmt(QStringLiteral(">InfiltrationPortes"), InfiltrationPortes(), Dec(4));
    sl.addFmt(QStringLiteral(">Conditionnement"), Conditionnement, Dec(4));
    sl.addFmt(QStringLiteral(">ChargeInterne"), ChargeInterne, Dec(4));
    sl.addFmt(QStringLiteral("ChargeTotaleNette"), ChargeTotaleNette(), Dec(4));
    sl.addFmt(QStringLiteral(">FacteurSecurite"), FacteurSecurite, Dec(4));
    sl.addFmt(QStringLiteral("ChargeTotaleRefrigeration"), ChargeTotaleRefrigeration(), Dec(4));
    // The ratio is a fraction; multiplied by 100 it matches the % in the label.
    sl.addFmt(QStringLiteral("RatioConductionParois%"), RatioConductionParois() * 100, Dec(4));
    sl.DecLevel();
}

void TOrvrfgCalculCharge::Vlist(TOrvvarList& sl)
{
    const QString caption = CaptionOf(RfgCalculChargeCaptions, static_cast<int>(TypeOf()));
    // A line without a value serves as a visible heading; the node that follows carries the same
    // caption and holds the figures.
    sl.addFmt(QStringLiteral("< ") + caption + QStringLiteral(" >"), QString());
    sl.AddNode(caption);
    sl.addFmt(QStringLiteral("ConductionParois"), ConductionParois(), Dec(4));
    sl.addFmt(QStringLiteral("InfiltrationPortes"), InfiltrationPortes(), Dec(4));
    sl.addFmt(QStringLiteral("ChargeInterne"), ChargeInterne(), Dec(4));
    sl.addFmt(QStringLiteral("Conditionnement"), Conditionnement(), Dec(4));
    sl.addFmt(QStringLiteral("ChargeTotale"), ChargeTotale(), Dec(4));
    sl.addFmt(QStringLiteral("TrhConduction"), TrhConduction(), Dec(0));
    sl.addFmt(QStringLiteral("TrhInfiltration"), TrhInfiltration(), Dec(0));
    sl.addFmt(QStringLiteral("TrhProduits"), TrhProduits(), Dec(0));
    sl.addFmt(QStringLiteral("TrhInterne"), TrhInterne(), Dec(0));
    sl.addFmt(QStringLiteral("TrhTotal"), TrhTotal(), Dec(0));
    sl.addFmt(QStringLiteral("TrhChargeRefMoy"), TrhChargeRefMoy(), Dec(1));
    sl.addFmt(QStringLiteral("Consommation"), Consommation(), Dec(0));
    sl.addFmt(QStringLiteral("ConsomAnnUnitaire"), ConsomAnnUnitaire(), Dec(0));
    // This and the next two values are fractions, listed as percentages: 0.5 gives 50.
    sl.addFmt(QStringLiteral("FUannuel%"), FUannuel() * 100, Dec(4));
    sl.addFmt(QStringLiteral("RatioOPnonOP%"), RatioOPnonOP() * 100, Dec(4));
    sl.addFmt(QStringLiteral("ChargeOPnonOP%"), fChargeOPnonOP() * 100, Dec(4));
    sl.DecLevel();
}

void TOrvrfgZones::Vlist(TOrvvarList& sl)
{
    // Leaves the node of the zones open, so the figures over all zones below are placed in it,
    // after the zones themselves.
    TOrvrfgObjects::Vlist(sl);
    sl.addFmt(QStringLiteral("MinTemperature"), MinTemperature(), Dec(0));
    sl.addFmt(QStringLiteral("SuperficiePlancher"), SuperficiePlancher(), Dec(0));
    sl.addFmt(QStringLiteral("EntrepotExists"), EntrepotExists(), false);
    sl.addFmt(QStringLiteral("HaveEntrepotsOnly"), HaveEntrepotsOnly(), false);
    sl.addFmt(QStringLiteral("HaveProcessOnly"), HaveProcessOnly(), false);
    sl.addFmt(QStringLiteral("ChargeTotaleNette"), ChargeTotaleNette(), Dec(4));
    sl.addFmt(QStringLiteral("ChargeTotale"), ChargeTotale(), Dec(4));
}
