/*
 * Picks the picture index that stands for a refrigeration object and writes an object's errors, or
 * the reasons a measure is unavailable, into the views the caller passes. TDMPME keeps no data, so
 * its results depend on its arguments alone. One shared instance is held behind the free functions
 * at the end, and DMPME gives null until CreateDMPME or SetDMPME has stored one.
 */
#include "ui/modules/refrigeration/rfg_data_module.h"

#include "framework/app/dialog_backend.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_var_list.h"
#include "models/modules/refrigeration/rfg_zone.h"

namespace
{

// Built on the first call, so it does not depend on the order in which globals are initialised. It
// is returned by reference so that the functions below can replace or empty it.
std::unique_ptr<TDMPME>& Instance()
{
    static std::unique_ptr<TDMPME> instance;
    return instance;
}

// Also true for classes derived from T, and false for a null pointer.
template <class T> bool Is(const TOrvrfgObject* obj)
{
    return dynamic_cast<const T*>(obj) != nullptr;
}

// Availability is tested before validity: a checked measure that is unavailable gets 26 whether or
// not its entries are valid. An unchecked measure is never asked for its validity.
int MeasurePicture(const TOrvrfgMesure& measure)
{
    if (measure.IsChecked()) {
        if (!measure.IsEnabled())
            return 26;
        return measure.IsValid() ? 13 : 24;
    }
    return measure.IsEnabled() ? 17 : 25;
}

}  // namespace

void TDMPME::ErrorBox(const QString& Text)
{
    TKestoTaskDialog dialog;
    dialog.Icon = TKestoDlgIcon::kdiError;
    dialog.Instruction = Text;
    dialog.CommonOkButton = true;
    KestoDialogBackend().Execute(dialog);
}

int TDMPME::GetImgIdx(const TOrvrfgObject* obj, TOrvImgLstIcon icon) const
{
    switch (icon) {
    case TOrvImgLstIcon::iliInformation:
        return 12;
    case TOrvImgLstIcon::iliProprietes:
        if (Is<TOrvrfgZone>(obj))
            return 19;
        if (Is<TOrvrfgProjectItem>(obj))
            return 18;
        if (Is<TOrvrfgEvaporateur>(obj))
            return 16;
        if (Is<TOrvrfgCompresseur>(obj))
            return 14;
        if (Is<TOrvrfgCondenseur>(obj))
            return 15;
        // The pointer itself is needed here, because a measure's picture depends on its state and
        // not just on its class.
        if (const auto* measure = dynamic_cast<const TOrvrfgMesure*>(obj))
            return MeasurePicture(*measure);
        // A null object ends up here too, since it fails each test above.
        ErrorBox(QStringLiteral("Type inconnu "));
        return 0;
    case TOrvImgLstIcon::iliAide:
        return 9;
    case TOrvImgLstIcon::iliErreur:
        return 10;
    case TOrvImgLstIcon::iliLinksFrom:
    case TOrvImgLstIcon::iliLinksTo: {
        const bool from = icon == TOrvImgLstIcon::iliLinksFrom;
        if (Is<TOrvrfgEvaporateur>(obj))
            return from ? 21 : 20;
        if (Is<TOrvrfgCondenseur>(obj))
            return from ? 23 : 22;
        ErrorBox(QStringLiteral("Non Prévu ! "));
        return 0;
    }
    }
    // Reached only when icon holds a number outside the enumeration, as every case returns.
    return -1;
}

QString TDMPME::ErrorCaption(int NbErrors)
{
    if (NbErrors == 0)
        return QStringLiteral("Erreurs");
    return QStringLiteral("Erreurs ( %1 )").arg(NbErrors);
}

void TDMPME::ShowErrorList(TOrvrfgObject& obj, IOrvRfgMemoView* memo, IOrvRfgGroupView* group) const
{
    if (memo) {
        TOrvrfgVarList lines;
        obj.ErrList(lines);
        memo->SetReadOnly(true);
        memo->SetLines(lines.Lines());
    }
    if (group)
        group->SetCaption(ErrorCaption(obj.NbErrors()));
}

QStringList TDMPME::AvailabilityLines(const QStringList& Reasons)
{
    if (Reasons.isEmpty())
        return {};
    if (Reasons.size() == 1)
        return {QStringLiteral("Cette mesure n'est pas disponible pour la raison suivante :"),
                Reasons.front()};
    QStringList lines{QStringLiteral("Cette mesure n'est pas disponible pour les raisons suivantes :")};
    // Two or more reasons are numbered from 1, as in "1: A", "2: B". The number is filled in
    // before the reason, so a "%1" inside a reason's text is left as it is.
    for (int i = 0; i < Reasons.size(); ++i)
        lines.append(QStringLiteral("%1: %2").arg(i + 1).arg(Reasons[i]));
    return lines;
}

void TDMPME::ShowMeasureAvailability(const TOrvrfgMesure& measure, IOrvRfgMemoView* memo,
                                     IOrvRfgGroupView* group) const
{
    // Asking refreshes the measure's reasons.
    const bool enabled = measure.IsEnabled();
    if (memo) {
        memo->SetVisible(!enabled);
        memo->SetReadOnly(true);
        memo->SetLines(AvailabilityLines(measure.EnabledList().Texts()));
    }
    // The picture comes from MeasurePicture, so it is one of 13, 17, 24, 25 and 26.
    if (group)
        group->SetPictureIndex(GetImgIdx(&measure, TOrvImgLstIcon::iliProprietes));
}

TDMPME* DMPME()
{
    return Instance().get();
}

// An earlier instance is destroyed here, so pointers got from DMPME before this call must not be
// used again.
TDMPME& CreateDMPME()
{
    Instance() = std::make_unique<TDMPME>();
    return *Instance();
}

void SetDMPME(std::unique_ptr<TDMPME> Value)
{
    Instance() = std::move(Value);
}

// DMPME gives null from here on; a second call has no effect.
void FreeDMPME()
{
    Instance().reset();
}
