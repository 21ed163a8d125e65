// The information texts that the components show beside their icons on the
// system diagram.

#include "framework/base/number_format.h"
#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_types.h"

namespace
{

// Numbers shown on the diagram go through here, in fixed notation and with format settings that
// leave out the thousands separator.
QString Fixed(double Value, int Decimals)
{
    return FloatToStrF(Value, TFloatFormat::ffFixed, 15, Decimals, gUserNoThousandsFormatSettings);
}

// A temperature in °F, shown in °C when the project shows metric units.
QString TemperatureText(const TOrvrfgObject& Object, double Fahrenheit)
{
    // An object without a project falls through to °F. With metric units 14 °F gives (14 - 32) *
    // 0.5556 = -10 °C.
    if (Object.Project() && Object.Project()->UnitesSI())
        return Fixed((Fahrenheit - 32) * 0.5555555555555556, 0) + QStringLiteral("°C");
    return Fixed(Fahrenheit, 0) + QStringLiteral("°F");
}

QString Tons(double Value)
{
    return Fixed(Value, 1) + QStringLiteral(" TR");
}

QString Kilowatts(double Value)
{
    return Fixed(Value, 1) + QStringLiteral(" kW");
}

}  // namespace

const TStringList& TOrvrfgZone::GetDrawInfoText(int Period)
{
    // The base call comes first and its result is dropped. The lines below are appended to what
    // DrawInfoLines() then holds, and that same list is returned.
    TOrvrfgObject::GetDrawInfoText(Period);
    TStringList& lines = DrawInfoLines();
    lines.Add(TemperatureText(*this, FTemperature));
    const double load = FRequisRefrig->ChargeTotaleNette();
    // -1 stands for the whole week, so the load goes with the weekly hours. An operated period
    // shows the same load with its own hours. A zone that is neither operating nor a warehouse
    // shows no load line.
    if (Period == -1) {
        lines.Add(Tons(load));
        lines.Add(Fixed(HeuresSemaine(), 0) + QStringLiteral(" h"));
    } else if (PeriodeOperation(Period)) {
        lines.Add(Tons(load));
        lines.Add(Fixed(HrsSemPeriode(Period), 0) + QStringLiteral(" h"));
    } else if (IsEntrepot()) {
        // Outside its hours a warehouse still takes in heat through its walls.
        lines.Add(Tons(FRequisRefrig->ConductionParois()));
    }
    return lines;
}

const TStringList& TOrvrfgProjectItem::GetDrawInfoText(int Period)
{
    TOrvrfgObject::GetDrawInfoText(Period);
    TStringList& lines = DrawInfoLines();
    lines.Add(CaptionOf(RfgProjectKindCaptions, static_cast<int>(TypeOfProj())));
    lines.Add(CaptionOf(RfgRefrigerantFamilyCaptions, static_cast<int>(GetRefrigerant(1))));
    lines.Add(TOrvrfgProject::GetIDrefrigerant(GetIDrefrigerant(1)));
    return lines;
}

QString TOrvrfgZone::GetLinkText(const TOrvrfgObject* Partner, int Period) const
{
    if (!Partner || Partner->TypeOf() != TOrvrfgComponentType::rctEvaporateur)
        return QString();
    // The annual mean is tested before the hours, so that its marker value is never passed on as a
    // period number.
    if (Period == RfgAnnualMean)
        return Tons(TRfournisMoyen());
    if (HrsSemPeriode(Period) > 0)
        return Tons(TRfournis(Period));
    // Without hours in the period, a warehouse link still carries its non-operating load, while
    // other zones leave the link without text.
    return IsEntrepot() ? Tons(TRfournis(RfgNonOperatingLoad)) : QString();
}

// Maps a period without operating hours to the non-operating load, for the attribution lookups
// below. Negative values such as -1 pass unchanged. Without a project item the hours count as 0,
// so any period from 0 up is mapped too.
int TOrvrfgCompresseur::DrawPeriod(int Period) const
{
    const TOrvrfgProjectItem* info = Project() ? Project()->Info() : nullptr;
    const double hours = info ? info->RequisOperation().GetHrsSemPer(Period) : 0;
    return Period >= 0 && hours == 0 ? RfgNonOperatingLoad : Period;
}

const TStringList& TOrvrfgCompresseur::GetDrawInfoText(int Period)
{
    TOrvrfgObject::GetDrawInfoText(Period);
    TStringList& lines = DrawInfoLines();
    lines.Add(TemperatureText(*this, Reference().TempSatSuccion()));
    const int p = DrawPeriod(Period);
    lines.Add(Tons(Attribution().GetRequisTR(p)));
    // The load rate is a fraction: 0.853 is shown as 85.3%.
    lines.Add(Fixed(Attribution().GetTauxChargeMoyenPer(p) * 100, 1) + QStringLiteral("% "));
    return lines;
}

QString TOrvrfgCompresseur::GetLinkText(const TOrvrfgObject* Partner, int Period) const
{
    if (!Partner || Partner->TypeOf() != TOrvrfgComponentType::rctEvaporateur)
        return QString();
    // The link runs to an evaporator, but the attributions are kept by zone, so the evaporator's
    // first linked zone is the key. No zone gives no text, whereas a zone without attributions
    // gives 0.0 TR.
    const TOrvrfgLinks* zones = Partner->LinkList(TOrvrfgComponentType::rctZone);
    const auto* zone =
        zones && zones->Count() > 0 ? static_cast<const TOrvrfgZone*>(zones->GetItem(0)) : nullptr;
    if (!zone)
        return QString();
    const TOrvrfgAttribKomps* attributions = Attribution().FindByZone(zone);
    return Tons(attributions ? attributions->GetRequisTRmoyenPer(DrawPeriod(Period)) : 0);
}

const TStringList& TOrvrfgEvaporateur::GetDrawInfoText(int Period)
{
    TOrvrfgObject::GetDrawInfoText(Period);
    TStringList& lines = DrawInfoLines();
    // The empty entry moves the kW figure one line down.
    lines.Add(QString());
    lines.Add(Kilowatts(VentilatorKW()));
    return lines;
}

const TStringList& TOrvrfgCondenseur::GetDrawInfoText(int Period)
{
    TOrvrfgObject::GetDrawInfoText(Period);
    TStringList& lines = DrawInfoLines();
    lines.Add(Kilowatts(VentilatorKW()));
    lines.Add(CapacityText());
    return lines;
}
