/*
 * Prepares a simulation that runs on a weather archive instead of a reference city.
 * PrepareCustomWeather first reduces the simulation period to whole days S and E and turns the
 * billing histories into billing dates, with different rules for electricity and for the fuels. It
 * then has the archive's weather written for the engine in use, and in multi-building mode ends
 * with the period the billing dates span. Problems with bills or the archive are added to the
 * builder state's current building, which has to be set before the call. The multi-building flag
 * silences the billing errors but not the weather ones.
 */
#include "simulation/engines/builder/custom_weather.h"

#include "document/building/vocation.h"
#include "document/core/weather_archive.h"
#include "document/programme/billing_records.h"
#include "document/programme/project_record.h"
#include "document/programme/simulated_building_record.h"
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace
{

void AddBuildError(int Code)
{
    if (TOrvCustomBuilding* building = ModelBuilderState().CurrentBuilding)
        building->Errors().AddError(Code, {}, {});
}

// Cuts the time of day so that dates compare by day: 45000.75 becomes 45000.
TDateTime WholeDay(double Value)
{
    return std::trunc(Value);
}

// Electricity: the simulation's first day, every bill's end within the
// period, and a covering history.
void AddElectricityDates(TXMLDovraBillingHistoryDataContainer& History, TOrvBillingDate& Dates, TDateTime S,
                         TDateTime E, bool MultiBuilding)
{
    History.SortByFirstDate();
    Dates.AddDate(S);
    if (History.Count() == 0) {
        if (!MultiBuilding)
            AddBuildError(OrvBuildMessage::NoElectricityBilling);
        // In multi-building mode an electricity record left with S alone is too short to count in
        // NarrowToBillingDates, which may then add E to it.
        return;
    }
    for (int i = 0; i < History.Count(); ++i) {
        const TDateTime last = WholeDay(History.Get_Item(i)->Get_LastDate()->Get_ValueDouble());
        // S is already in the list, hence the strict lower bound. With S = 100 and E = 465, ends
        // at 100 and 470 are passed over while 130 and 465 are added.
        if (S < last && last <= E)
            Dates.AddDate(last);
    }
    if (!History.IsContinuous(S, E)) {
        if (MultiBuilding)
            Dates.AddDate(E);
        else
            AddBuildError(OrvBuildMessage::BillingNotContinuous);
    }
}

// A fuel: from the first bill that starts within the period, its start and
// the ends within the period, which must follow each other.
void AddFuelDates(TXMLDovraBillingHistoryDataContainer& History, TOrvBillingDate& Dates, TDateTime S,
                  TDateTime E, bool MultiBuilding)
{
    History.SortByFirstDate();
    int first = -1;
    // After the sort, the first start found inside the period is also the earliest one. Both
    // bounds count, so a bill starting on S itself qualifies.
    for (int i = 0; i < History.Count() && first < 0; ++i) {
        const TDateTime start = WholeDay(History.Get_Item(i)->Get_FirstDate()->Get_ValueDouble());
        if (S <= start && start <= E) {
            first = i;
            Dates.AddDate(start);
        }
    }
    if (first < 0)
        return;
    // Bills before the first one kept are left out even when they end inside the period. With S =
    // 100 and bills 80-110 and 110-140, the dates become 110 and 140.
    for (int i = first; i < History.Count(); ++i) {
        const TDateTime last = WholeDay(History.Get_Item(i)->Get_LastDate()->Get_ValueDouble());
        if (S < last && last <= E)
            Dates.AddDate(last);
    }
    // Continuity is tested between the first and last dates gathered, not from S to E, so a fuel
    // whose bills begin in mid-period raises no error for the time before.
    if (Dates.NbDates() >= 1 && !History.IsContinuous(Dates.GetDate(0), Dates.GetDate(Dates.NbDates() - 1)) &&
        !MultiBuilding)
        AddBuildError(OrvBuildMessage::BillingNotContinuous);
}

// The archive's weather file and design days, or the error that says why
// the archive cannot give them; a damaged archive raises.
void WriteArchiveWeather(TOrvProject& Project, TOrvCustomCalculation& Calculation, const QString& Path,
                         TDateTime S, TDateTime E)
{
    std::unique_ptr<TXMLDocument> document = OpenWeatherArchive(Path);
    TXMLMeteoTarvik* archive = GetTarvikMeteo(*document);
    // The archive has to cover the whole period, both end days included; this is tested before
    // anything is written.
    if (WholeDay(archive->Get_Periode()->Get_Debut()->Get_AsDate()) > S ||
        WholeDay(archive->Get_Periode()->Get_Fin()->Get_AsDate()) < E) {
        AddBuildError(OrvBuildMessage::WeatherPeriodTooShort);
        return;
    }
    const bool eplus = Calculation.TypeOf() == TOrvCalculationType::ctEPlus;
    TXMLMeteoFormat* weather = archive->Get_Formats()->FindByType(eplus ? 4 : 2);
    const QString target =
        QDir(Calculation.PathMET()).filePath(eplus ? QStringLiteral("WCUSTOM.EPW") : QStringLiteral("WCUSTOM.BIN"));
    if (!weather->SaveToFile(target, QFileInfo(Path).absolutePath())) {
        AddBuildError(OrvBuildMessage::WeatherArchiveUnusable);
        return;
    }
    // The design days are a bonus: an archive without them, or with
    // unreadable ones, still gives its weather.
    for (const auto& [type, mode] : {std::pair{5, 0}, std::pair{6, 1}}) {
        // Each pair has its own try, so a failure on the first does not keep the second from
        // loading.
        try {
            TStringList lines;
            archive->Get_Formats()->FindByType(quint8(type))->LoadIntoStrings(lines);
            Project.DesignDays().LoadCustomValues(mode, lines);
        } catch (const std::exception&) {
        }
    }
}

// Multi-building mode: the run period is what the billing dates cover.
void NarrowToBillingDates(TOrvProject& Project, TDateTime S, TDateTime E, const TOrvBuildEnvironment& Environment)
{
    TOrvBillingDates& billing = Project.BillingDates();
    // The bounds start reversed so that the first dates found replace them. With S = 100, E = 465,
    // one energy covering 100 to 440 and another 130 to 460, the result is 100 to 460.
    TDateTime a = E;
    TDateTime b = S;
    bool any = false;
    for (int energy = 1; energy <= 4; ++energy) {
        const TOrvBillingDate* dates = billing.FindBillingDate(static_cast<TOrvEnergyType>(energy));
        if (dates == nullptr || dates->NbDates() <= 2)
            continue;
        any = true;
        a = std::min(a, dates->GetDate(0));
        b = std::max(b, dates->GetDate(dates->NbDates() - 1));
    }
    // With no energy of three dates or more, E is added to electricity so that its record closes
    // on the end of the period.
    if (!any) {
        if (TOrvBillingDate* electricity = billing.FindBillingDate(TOrvEnergyType::etElectricity))
            electricity->AddDate(E);
        return;
    }
    if ((S != a || E != b) && Environment.ShowInformation)
        Environment.ShowInformation(QStringLiteral("La période de simulation a été ramenée du %1 au %2")
                                        .arg(DateToStr(a, gUserFormatSettings), DateToStr(b, gUserFormatSettings)));
}

}  // namespace

TXMLDovraProject& SimulatedBuildingRecord(TXMLVocationContainer& Root)
{
    return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Dovra();
}

void PrepareCustomWeather(TOrvProject& Project, TXMLVocationContainer& Root, const TOrvBuildEnvironment& Environment)
{
    TXMLDovraProject* dovra = &SimulatedBuildingRecord(Root);
    const TDateTime S = WholeDay(dovra->Get_SimPeriodeStart()->Get_ValueDouble());
    const TDateTime E = WholeDay(dovra->Get_SimPeriodeEnd()->Get_ValueDouble());
    const bool multi = Environment.TarvikMultiBatiment;
    TXMLDovraBillingHistory* history = dovra->Get_BillingHistory();
    TOrvBillingDates& billing = Project.BillingDates();
    if (TOrvBillingDate* dates = billing.FindBillingDate(TOrvEnergyType::etElectricity))
        AddElectricityDates(*history->Get_Electricity(), *dates, S, E, multi);
    const std::pair<TOrvEnergyType, TXMLDovraBillingHistoryDataContainer*> fuels[] = {
        {TOrvEnergyType::etNaturalGas, history->Get_NaturalGas()},
        {TOrvEnergyType::etPropane, history->Get_Propane()},
        {TOrvEnergyType::etMazoutOil, history->Get_Mazout()}};
    for (const auto& [energy, records] : fuels)
        if (TOrvBillingDate* dates = billing.FindBillingDate(energy))
            AddFuelDates(*records, *dates, S, E, multi);

    TOrvCustomCalculation* calculation = Project.Calculations().Find(Environment.CalculationType);
    if (calculation != nullptr) {
        calculation->SetCustomWeatherFile(true);
        QString path = dovra->Get_CustomWeatherData()->Get_Value();
        // A relative path is taken from the project file's folder: weather/a.zip for the project
        // /data/p.xml gives /data/weather/a.zip. Multi-building mode uses the path as written.
        if (!multi && QDir::isRelativePath(path))
            path = QDir::cleanPath(QFileInfo(Environment.ProjectFileName).absolutePath() + u'/' + path);
        if (!QFileInfo(path).isFile()) {
            AddBuildError(OrvBuildMessage::WeatherArchiveUnusable);
        } else {
            try {
                WriteArchiveWeather(Project, *calculation, path, S, E);
            } catch (const std::exception&) {
                AddBuildError(OrvBuildMessage::WeatherArchiveUnusable);
            }
        }
    }
    if (multi)
        NarrowToBillingDates(Project, S, E, Environment);
}
