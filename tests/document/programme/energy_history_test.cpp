/*
 * Turns metering periods, entered as text, into yearly consumption averages and checks the figures
 * at each stage. The fixture makes an empty history document under French number formats,
 * AddPeriod fills one energy's list, and ComputeAverages or CheckValues then writes the averages
 * the tests read. An average is stale until one of those two calls has run, whereas the totals of
 * a list are computed from its periods on request. Cleaning of typed text belongs to the same
 * path, since CheckValues cleans the periods before it sums them.
 */
#include "document/programme/energy_history.h"

#include "framework/base/format_settings.h"
#include "framework/base/sim_types.h"

#include <gtest/gtest.h>

namespace
{

class EnergyHistoryTest : public ::testing::Test
{
protected:
    // The body runs after the member initialisers, so the nullptr default of history does not
    // overwrite the pointer set here.
    EnergyHistoryTest() { history = document.DocumentElementAs<TXMLHistoryContainer>(u"EnergyHistory"); }

    // Stores the texts as given, without cleaning them, so a test can enter an empty or badly
    // formed number. Power stays unset when the argument is empty.
    static void AddPeriod(TXMLHistoryDataContainer* list, const QString& days, const QString& quantity,
                          const QString& power = QString())
    {
        TXMLHistory* period = list->Add();
        period->Get_DayCount()->Set_Value(days);
        period->Get_Quantity()->Set_Value(quantity);
        if (!power.isEmpty())
            period->Get_Power()->Set_Value(power);
    }

    // Declared before the document so that the French formats are in force while it is built, and
    // until it is destroyed. Under them "2,5" reads as 2.5.
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
    TXMLDocument document;
    TXMLHistoryContainer* history = nullptr;
};

TEST_F(EnergyHistoryTest, ElectricityAverageIsTheYearlyShareOfItsPeriods)
{
    AddPeriod(history->Get_ElectricityHistory(), "30", "1000");
    AddPeriod(history->Get_ElectricityHistory(), "30", "1200");
    history->ComputeAverages();
    // 2200 over 60 days gives 13383.33 a year. The PEBC figure is 3.6 times that, 48180.
    EXPECT_NEAR(history->Get_AverageAnnualElectricityConsumption()->Get_ValueDouble(), 2200.0 / 60 * 365,
                1e-6);
    EXPECT_NEAR(history->Get_AverageAnnualElectricityConsumption()->Get_PEBCValueDouble(), 48180, 1e-6);
}

TEST_F(EnergyHistoryTest, EachFuelIsConvertedToKWhAndBothFuelOilsShareOneAverage)
{
    using E = TOrvEnergyType;
    // A period of 365 days makes the yearly quantity equal to the typed one, which leaves the unit
    // conversion as the only factor under test.
    AddPeriod(history->Get_GazHistory(), "365", "100");
    AddPeriod(history->Get_PropaneHistory(), "365", "10");
    AddPeriod(history->Get_Mazout2History(), "365", "20");
    AddPeriod(history->Get_Mazout6History(), "73", "10");
    history->ComputeAverages();
    EXPECT_NEAR(history->Get_AverageAnnualGasConsumption()->Get_ValueDouble(),
                100 * EnergyUnitToKWh(E::etNaturalGas), 1e-6);
    EXPECT_NEAR(history->Get_AverageAnnualPropaneConsumption()->Get_ValueDouble(),
                10 * EnergyUnitToKWh(E::etPropane), 1e-6);
    // 10 units of no. 6 over 73 days are 50 a year.
    const double mazout = (20 + 50 * 0.9074986614394743768) * EnergyUnitToKWh(E::etMazoutOil);
    // The no. 6 quantity is weighted first, 50 becoming about 45.37, then added to the 20 of no.
    // 2. The sum takes the single fuel oil factor.
    EXPECT_NEAR(history->Get_AverageAnnualMazoutConsumption()->Get_ValueDouble(), mazout, 1e-6);
    EXPECT_NEAR(history->Get_AverageAnnualMazoutConsumption()->Get_PEBCValueDouble(), mazout * 3.6, 1e-6);
}

TEST_F(EnergyHistoryTest, NoPeriodsOrNoDaysGiveZero)
{
    // Fuel oil no. 6 alone still fills the shared average.
    AddPeriod(history->Get_Mazout6History(), "365", "1");
    // An empty day count leaves nothing to divide by, and the average must come out as 0, not as
    // infinity.
    AddPeriod(history->Get_GazHistory(), "", "500");
    AddPeriod(history->Get_PropaneHistory(), "-30", "300");
    // A leftover figure of 7 shows that an empty list resets its average instead of leaving it
    // alone.
    history->Get_AverageAnnualElectricityConsumption()->Set_ValueDouble(7);
    history->ComputeAverages();
    EXPECT_EQ(history->Get_AverageAnnualElectricityConsumption()->Get_ValueDouble(), 0);
    EXPECT_EQ(history->Get_AverageAnnualElectricityConsumption()->Get_PEBCValueDouble(), 0);
    EXPECT_EQ(history->Get_AverageAnnualGasConsumption()->Get_ValueDouble(), 0);
    EXPECT_EQ(history->Get_AverageAnnualPropaneConsumption()->Get_ValueDouble(), 0);
    EXPECT_NEAR(history->Get_AverageAnnualMazoutConsumption()->Get_ValueDouble(),
                0.9074986614394743768 * EnergyUnitToKWh(TOrvEnergyType::etMazoutOil), 1e-9);
    // The list's own yearly figure divides by negative days.
    EXPECT_EQ(history->Get_PropaneHistory()->TotalDays(), -30);
    // 300 / -30 * 365 is -3650, while the average above is 0: negative days are screened out for
    // the average, not in the list.
    EXPECT_NEAR(history->Get_PropaneHistory()->AnnualQuantity(), -3650, 1e-9);
}

TEST_F(EnergyHistoryTest, TotalsAndYearlyFiguresOfOneList)
{
    TXMLHistoryDataContainer* list = history->Get_ElectricityHistory();
    // Asked before any period exists, so 0 days must give 0 and not the result of 0 / 0.
    EXPECT_EQ(list->AnnualQuantity(), 0);
    // 100 and 265 days add up to 365, so the yearly figures must equal the plain totals of 30 and
    // 10.
    AddPeriod(list, "100", "10", "2,5");
    AddPeriod(list, "265", "20", "7,5");
    EXPECT_EQ(list->TotalDays(), 365);
    EXPECT_DOUBLE_EQ(list->TotalQuantity(), 30);
    EXPECT_DOUBLE_EQ(list->TotalPower(), 10);
    EXPECT_DOUBLE_EQ(list->AnnualQuantity(), 30);
    EXPECT_DOUBLE_EQ(list->AnnualPower(), 10);
    TXMLHistory* inserted = list->Insert(0);
    EXPECT_EQ(list->IndexOf(inserted), 0);
    EXPECT_EQ(list->Count(), 3);
}

// A number the user typed keeps its value; other text keeps its digits.
TEST_F(EnergyHistoryTest, CleaningKeepsNumbersAndDigits)
{
    // Ordinary and no-break spaces are dropped as digit grouping. "1.5" is no number in French
    // formats, so the point goes and the digits stay, giving 15, whereas "-30" is a number and
    // keeps its sign.
    const struct
    {
        const char16_t* Typed;
        const char16_t* Stored;
    } cases[] = {
        {u"1 234", u"1234"}, {u"1\u00A0234,5", u"1234,5"},
        {u"12,5", u"12,5"},  {u"12 kWh", u"12"},
        {u"", u""},          {u"-30", u"-30"},
        {u"1.5", u"15"},
    };
    for (const auto& c : cases) {
        TXMLHistory* period = history->Get_ElectricityHistory()->Add();
        period->Get_Quantity()->Set_Value(QString::fromUtf16(c.Typed));
        period->CleanValues();
        EXPECT_EQ(period->Get_Quantity()->Get_Value(), QString::fromUtf16(c.Stored))
            << QString::fromUtf16(c.Typed).toStdString();
    }
}

TEST_F(EnergyHistoryTest, TheValueCheckCleansOnceAndSumsTheCleanNumbers)
{
    // The second period lasts 0 days but its quantity still counts: 12.5 + 1000 over 365 days is
    // 1012.5.
    AddPeriod(history->Get_ElectricityHistory(), "365", "12,5");
    AddPeriod(history->Get_ElectricityHistory(), "0", "1 000 kWh");
    TXMLElementVokelle* typed = history->Get_ElectricityHistory()->Get_Item(1)->Get_Quantity();
    int changes = 0;
    typed->SetOnChange({[&](TXMLNode*) { ++changes; }, this});
    history->CheckValues();
    history->CheckValues();
    // The first check rewrites "1 000 kWh" as "1000"; the second finds it clean and must not
    // write, or the handler would run again.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(typed->Get_Value(), QStringLiteral("1000"));
    EXPECT_NEAR(history->Get_AverageAnnualElectricityConsumption()->Get_ValueDouble(), 1012.5, 1e-9);
}

TEST_F(EnergyHistoryTest, BoundsOfTheList)
{
    EXPECT_EQ(history->Get_MaxOccurs(), 99);
    EXPECT_EQ(history->Get_MinOccurs(), 0);
    // Text that is no number falls back to the default of 99, the same as a missing element.
    history->SetChildText(u"MaxOccurs", QStringLiteral("abc"));
    EXPECT_EQ(history->Get_MaxOccurs(), 99);
    history->Set_MaxOccurs(5);
    EXPECT_EQ(history->Get_MaxOccurs(), 5);
}

}  // namespace
