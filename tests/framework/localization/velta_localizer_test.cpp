/*
 * Exercises the localizer from the registration of captions to the texts, labels and dates built
 * from them. A caption is reached by its record or by its name, and holds a French and an English
 * text; a lookup that names no language uses that of the linked application, or the localizer's
 * own when none is linked. One fixture registers four captions for the rules on lookup, counting
 * and listeners, the other the general table from which unit labels, month names and dates are
 * drawn. The final test covers the shared localizer, which keeps its changes until it is reset.
 */
#include "framework/localization/velta_localizer.h"

#include "framework/app/kesto_application.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/localization/caption_table.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <iterator>

namespace
{

const TResStringRec Bonjour{u"Bonjour"};
const TResStringRec Fermer{u"Fermer"};
const TResStringRec Longueur{u"Longueur"};
const TResStringRec Metre{u"m"};
const TResStringRec NeverRegistered{u"Texte non enregistré"};

QStringList gDiagnostics;

void CollectDiagnostics(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gDiagnostics << message;
}

// Collects the debug output written while it lives.
class DiagnosticsCapture
{
public:
    // Empties the list that captures share, so lines from an earlier capture are lost. Captures
    // must end in the reverse order of their creation, because each one restores the handler it
    // found.
    DiagnosticsCapture()
        : FPrevious(qInstallMessageHandler(CollectDiagnostics))
    {
        gDiagnostics.clear();
    }
    // Runs on an early return from a failed ASSERT as well, so the collector does not stay
    // installed for later tests.
    ~DiagnosticsCapture() { qInstallMessageHandler(FPrevious); }
    const QStringList& Lines() const { return gDiagnostics; }

private:
    QtMessageHandler FPrevious;
};

// Several listeners write their names into one list, which therefore shows who was called and in
// what order. The list is held by reference and must outlive them.
class RecordingListener : public IOrvLocalizerListener
{
public:
    RecordingListener(QStringList& calls, QString name)
        : FCalls(calls), FName(std::move(name))
    {
    }
    void LocalizerChanged() override { FCalls << FName; }

private:
    QStringList& FCalls;
    QString FName;
};

// A localizer with a few captions of its own.
class Localizer : public ::testing::Test
{
protected:
    // Tests below rely on these being four entries in this order: Count answers 4, and
    // SaveToStringList writes them in the order of registration.
    Localizer()
    {
        loc.AddRessString(QStringLiteral("STRBonjour"), Bonjour);
        loc.AddRessString(QStringLiteral("STRFermer"), Fermer);
        loc.AddRessString(QStringLiteral("STRLongueur"), Longueur);
        loc.AddRessString(QStringLiteral("STRMetre"), Metre);
    }

    TVeltaLocalizer loc;
};

// A localizer holding the general caption table, as at start-up.
class TableLocalizer : public ::testing::Test
{
protected:
    TableLocalizer() { RegisterCaptionTable(loc); }

    TVeltaLocalizer loc;
};

}  // namespace

TEST_F(Localizer, RegisteredCaptionsAnswerTheirTextInBothLanguagesUntilOneIsSet)
{
    EXPECT_EQ(loc.GetRessString(Bonjour), "Bonjour");
    EXPECT_EQ(loc.GetRessString(Bonjour, TKestoLangue::klEN), "Bonjour");

    // A name is found whatever its letter case, and setting one language leaves the other alone:
    // French still answers "Bonjour" below.
    loc.SetRessString(TKestoLangue::klEN, QStringLiteral("strbonjour"), QStringLiteral("Hello"));
    loc.SetRessString(TKestoLangue::klFR, Fermer, QStringLiteral("Clore"));
    // Setting a text under an unknown name is ignored without an error and creates no entry, hence
    // the count of 4.
    loc.SetRessString(TKestoLangue::klFR, QStringLiteral("STRInconnu"), QStringLiteral("rien"));

    EXPECT_EQ(loc.GetRessString(Bonjour), "Bonjour");
    EXPECT_EQ(loc.GetRessString(Bonjour, TKestoLangue::klEN), "Hello");
    EXPECT_EQ(loc.GetRessString(Fermer), "Clore");
    EXPECT_EQ(loc.GetRessString(Fermer, TKestoLangue::klEN), "Fermer");
    EXPECT_EQ(loc.Count(), 4);
}

TEST_F(Localizer, CurrentLanguageChoosesTheText)
{
    loc.SetRessString(TKestoLangue::klEN, Bonjour, QStringLiteral("Hello"));
    EXPECT_EQ(loc.GetCurrentLangueID(), TKestoLangue::klFR);
    loc.SetLangue(TKestoLangue::klEN);
    EXPECT_EQ(loc.GetRessString(Bonjour), "Hello");
    EXPECT_EQ(loc.GetRessStringWithEllipsis(Bonjour), "Hello...");
    // A language passed in the call wins over the current one, which is English here.
    EXPECT_EQ(loc.GetRessStringWithEllipsis(Bonjour, TKestoLangue::klFR), "Bonjour...");
}

TEST_F(Localizer, LinkedApplicationObjectGivesTheLanguage)
{
    loc.SetRessString(TKestoLangue::klEN, Bonjour, QStringLiteral("Hello"));
    QTemporaryDir program;
    TKestoApplicationEnvironment environment;
    // The program path lies in a new, empty directory, so the application object finds no files
    // beside it.
    environment.ModuleFileName = program.filePath(QStringLiteral("orvipr"));
    TKestoApplication app(environment);
    app.SetLanguageID(TKestoLangue::klEN);

    loc.SetApplication(&app);
    EXPECT_EQ(loc.GetRessString(Bonjour), "Hello");
    app.SetLanguageID(TKestoLangue::klFR);
    // While an application is linked its language wins, so this call has no effect yet and the
    // French text is answered. The setting is kept all the same and takes over once the link is
    // removed.
    loc.SetLangue(TKestoLangue::klEN);
    EXPECT_EQ(loc.GetRessString(Bonjour), "Bonjour");
    // The application is a local that is destroyed before the fixture's localizer, so removing the
    // link also keeps the localizer from holding a pointer to a dead object.
    loc.SetApplication(nullptr);
    EXPECT_EQ(loc.GetRessString(Bonjour), "Hello");
}

TEST_F(Localizer, UnregisteredCaptionAnswersItsOwnTextAndIsNotCounted)
{
    EXPECT_FALSE(loc.IsRegistered(NeverRegistered));
    EXPECT_EQ(loc.GetRessString(NeverRegistered), "Texte non enregistré");
    EXPECT_EQ(loc.GetRessString(NeverRegistered, TKestoLangue::klEN), "Texte non enregistré");
    // Setting a text does not register the record: the new text is dropped and the record goes on
    // answering its own.
    loc.SetRessString(TKestoLangue::klFR, NeverRegistered, QStringLiteral("autre"));
    EXPECT_EQ(loc.GetRessString(NeverRegistered), "Texte non enregistré");
}

TEST_F(Localizer, DuplicateNameIsReportedAndTheFirstEntryKeepsAnswering)
{
    const TResStringRec second{u"Salut"};
    DiagnosticsCapture diagnostics;
    // The name differs from STRBonjour only in case, which is enough to be reported as a
    // duplicate. The entry is added nevertheless: the count goes to 5, and the record answers its
    // own text.
    loc.AddRessString(QStringLiteral("STRBONJOUR"), second);

    // ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(diagnostics.Lines().size(), 1);
    EXPECT_EQ(diagnostics.Lines()[0], "Ressource : STRBONJOUR déjà défini");
    EXPECT_EQ(loc.Count(), 5);
    EXPECT_EQ(loc.GetRessString(second), "Salut");
    // A shared name leads to the first entry only, so Bonjour changes to "Allô" while the second
    // record keeps "Salut".
    loc.SetRessString(TKestoLangue::klFR, QStringLiteral("STRBonjour"), QStringLiteral("Allô"));
    EXPECT_EQ(loc.GetRessString(Bonjour), "Allô");
    EXPECT_EQ(loc.GetRessString(second), "Salut");
}

TEST_F(Localizer, LookupsAreCountedByName)
{
    loc.GetRessString(Bonjour);
    loc.GetRessString(Bonjour, TKestoLangue::klEN);
    // One call counts as a lookup of the caption and of the unit. Lookups in different languages
    // add to the same counter, which is why STRBonjour stands at 2.
    loc.GetRessWithUnit(Longueur, Metre, false);
    EXPECT_EQ(loc.UsedCount(QStringLiteral("STRBonjour")), 2);
    EXPECT_EQ(loc.UsedCount(QStringLiteral("strbonjour")), 2);
    EXPECT_EQ(loc.UsedCount(QStringLiteral("STRLongueur")), 1);
    EXPECT_EQ(loc.UsedCount(QStringLiteral("STRMetre")), 1);
    EXPECT_EQ(loc.UsedCount(QStringLiteral("STRFermer")), 0);
}

TEST_F(Localizer, TextWithUnitOnOneLineOrTwo)
{
    EXPECT_EQ(loc.GetRessWithUnit(Longueur, Metre, false), "Longueur [m]");
    EXPECT_EQ(loc.GetRessWithUnit(Longueur, Metre, true), "Longueur\n[m]");
}

TEST(LocalizerProper, CapitalsOfProperNames)
{
    struct Case
    {
        const char16_t* text;
        bool secondAndOnUpper;
        TKestoLangue language;
        const char* expected;
    };
    // After a leading "Mc" or "Mac" the next letter takes a capital too, if there is one: "MC"
    // alone gives "Mc". In French only the first word is capitalised unless the flag is set, and
    // the flag also covers the part after a hyphen; in English later words are capitalised even
    // without it. An accented first letter passes the capital on to the next plain one, as in
    // "éLan".
    const Case cases[] = {
        {u"MCDONALD ET FILS", false, TKestoLangue::klFR, "McDonald et fils"},
        {u"MCDONALD ET FILS", true, TKestoLangue::klFR, "McDonald Et Fils"},
        {u"mcdonald et fils", false, TKestoLangue::klEN, "McDonald Et Fils"},
        {u"macarthur", false, TKestoLangue::klFR, "MacArthur"},
        {u"LA MAISON-BLANCHE", false, TKestoLangue::klFR, "La maison-blanche"},
        {u"LA MAISON-BLANCHE", true, TKestoLangue::klFR, "La Maison-Blanche"},
        {u"MC", false, TKestoLangue::klFR, "Mc"},
        // Accented letters keep their case and do not take the capital.
        {u"ÉTÉ CHAUD", false, TKestoLangue::klFR, "ÉTÉ chaud"},
        {u"élan VITAL", true, TKestoLangue::klFR, "éLan Vital"},
        {u"", false, TKestoLangue::klFR, ""},
    };
    for (const Case& c : cases)
    {
        const TResStringRec rec{c.text};
        // A new localizer for each case, so that the reused name STRNom is not a duplicate and the
        // language of the previous case does not carry over.
        TVeltaLocalizer loc;
        loc.AddRessString(QStringLiteral("STRNom"), rec);
        loc.SetLangue(c.language);
        EXPECT_EQ(loc.GetRessStringProper(rec, c.secondAndOnUpper), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(Localizer, ListenersAreToldOfUnitModeChangesInOrder)
{
    QStringList calls;
    RecordingListener first(calls, QStringLiteral("first"));
    RecordingListener second(calls, QStringLiteral("second"));
    loc.RegisterLocalizerListener(&first);
    loc.RegisterLocalizerListener(&second);
    // Registering the same listener again adds nothing: it is called once below, in its first
    // position, and one removal is enough.
    loc.RegisterLocalizerListener(&first);

    EXPECT_EQ(loc.UnitsMode(), TOrvMeasuringUnitsMode::omumImperial);
    // Imperial is the mode a new localizer starts in, and setting the mode already in force
    // notifies nobody.
    loc.SetUnitsMode(TOrvMeasuringUnitsMode::omumImperial);
    EXPECT_TRUE(calls.isEmpty());
    loc.SetUnitsMode(TOrvMeasuringUnitsMode::omumMetric);
    EXPECT_EQ(calls, QStringList({"first", "second"}));

    loc.UnRegisterLocalizerListener(&first);
    calls.clear();
    // Called directly, this notifies the remaining listeners without any change of mode.
    loc.NotifyListener();
    EXPECT_EQ(calls, QStringList({"second"}));
}

TEST_F(Localizer, SaveToStringListAppendsTheFrenchEntries)
{
    // The English text is set so that the list can show it being left out: the line written is
    // "STRBonjour=Bonjour", added after what the list already held.
    loc.SetRessString(TKestoLangue::klEN, Bonjour, QStringLiteral("Hello"));
    TStringList list;
    list.Add(QStringLiteral("avant"));
    loc.SaveToStringList(list);
    EXPECT_EQ(list.Lines(), QStringList({"avant", "STRBonjour=Bonjour", "STRFermer=Fermer", "STRLongueur=Longueur",
                                         "STRMetre=m"}));
}

TEST_F(TableLocalizer, MeasuringUnitLabels)
{
    // Without a mode argument the label follows the localizer's current mode, here the initial
    // imperial one; a mode passed in the call wins, as in the next expectation.
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutTemperature), "°F");
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutTemperature, TOrvMeasuringUnitsMode::omumMetric),
              "°C");
    // The general cost label is spelt with a plain 3, while the natural gas one below has a
    // superscript and stays per cubic metre even in imperial mode.
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutCoutauVolume, TOrvMeasuringUnitsMode::omumMetric),
              "$/m3");
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutCoutauVolumeGazNaturel,
                                         TOrvMeasuringUnitsMode::omumImperial),
              "$/m³");
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutChaleurparOccupant,
                                         TOrvMeasuringUnitsMode::omumImperial),
              "BTU/h / occupant");
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutVolumePropane, TOrvMeasuringUnitsMode::omumMetric),
              "l");

    loc.SetUnitsMode(TOrvMeasuringUnitsMode::omumMetric);
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutPression), "kPa");
    // Labels are ordinary captions found by type, mode and language, so changing the English text
    // of this one changes the English label.
    loc.SetRessString(TKestoLangue::klEN, QStringLiteral("zStrUnit_Pression_SI"), QStringLiteral("kPa (EN)"));
    EXPECT_EQ(loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutPression, TOrvMeasuringUnitsMode::omumMetric,
                                         TKestoLangue::klEN),
              "kPa (EN)");
}

TEST_F(TableLocalizer, EveryMeasuringUnitLabelInBothModes)
{
    using enum TOrvMeasuringUnitsType;
    struct Row
    {
        TOrvMeasuringUnitsType type;
        const char* metric;
        const char* imperial;
    };
    const Row rows[] = {
        {omutChaleurparOccupant, "W / occupant", "BTU/h / occupant"},
        {omutConductiviteThermique, "W/m²-°C", "BTU/h-pi²-°F"},
        {omutConductiviteThermiquePerimetrique, "W/m-°C", "BTU/h-pi-°F"},
        {omutConsommation, "kWh", "kWh"},
        {omutConsommationSpecifique, "kWh/m²", "kWh/pi²"},
        {omutCoutauVolume, "$/m3", "$/pi3"},
        {omutCoutauVolumeGazNaturel, "$/m³", "$/m³"},
        {omutCoutauVolumeMazout, "$/litre", "$/litre"},
        {omutCoutauVolumePropane, "$/litre", "$/litre"},
        {omutDebitdAir, "l/s", "PCM"},
        {omutDebitdInfiltration, "l/s /m² de mur extérieur", "PCM/pi² de mur extérieur"},
        {omutDebitparOccupant, "l/s / occupant", "PCM / occupant"},
        {omutDebitSpecifique, "l/s /m²", "PCM/pi²"},
        {omutDensitedeChargeElectrique, "W/m²", "W/pi²"},
        {omutDensitedeChargeThermique, "W/m²", "BTU/h / pi²"},
        {omutDensitedOccupation, "m² / occupant", "pi² / occupant"},
        {omutDistance, "m", "pi"},
        {omutPression, "kPa", "pouces d'eau"},
        {omutPuissanceElectrique, "kW", "kW"},
        {omutPuissanceElectriqueLineaire, "W/m", "W/pi"},
        {omutPuissanceThermique, "kW", "BTU/h"},
        {omutRendement, "%", "%"},
        {omutRendementEnergetique, "EER", "EER"},
        {omutResitanceThermique, "RSI", "R"},
        {omutSuperficie, "m²", "pi²"},
        {omutTemperature, "°C", "°F"},
        {omutVolume, "m3", "pi3"},
        {omutVolumeGazNaturel, "m³", "m³"},
        {omutVolumeMazout, "l", "l"},
        {omutVolumePropane, "l", "l"},
    };
    // Together with the check that row i has enum value i, this proves that the rows cover the
    // enumeration from 0 up with none missing, repeated or out of place. A type added to the
    // enumeration needs its row here at the same position.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(MeasuringUnitsTypeCount));
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        const Row& row = rows[i];
        ASSERT_EQ(static_cast<std::size_t>(row.type), i);
        EXPECT_EQ(loc.GetMeasuringUnitString(row.type, TOrvMeasuringUnitsMode::omumMetric), row.metric) << i;
        EXPECT_EQ(loc.GetMeasuringUnitString(row.type, TOrvMeasuringUnitsMode::omumImperial), row.imperial) << i;
    }
}

TEST_F(TableLocalizer, MeasuringUnitOutsideTheEnumerations)
{
    // The types run from 0 to 29, so 30 is the first value outside. An unknown type answers an
    // empty text, whereas an unknown mode raises.
    EXPECT_EQ(loc.GetMeasuringUnitString(static_cast<TOrvMeasuringUnitsType>(30)), "");
    try
    {
        // A cast to a scoped enumeration keeps a value that has no enumerator, so the 2 reaches
        // the method's own check.
        loc.GetMeasuringUnitString(TOrvMeasuringUnitsType::omutDistance, static_cast<TOrvMeasuringUnitsMode>(2));
        FAIL() << "no error";
    }
    catch (const EOrvException& e)
    {
        EXPECT_EQ(e.Message(), "UnitsMode non prévue");
    }
}

TEST_F(TableLocalizer, ShortMonthNames)
{
    EXPECT_EQ(loc.GetShortMonthName(1), "jan");
    EXPECT_EQ(loc.GetShortMonthName(8), "août");
    EXPECT_EQ(loc.GetShortMonthName(12), "déc");
    // Months count from 1 to 12; these are the nearest values outside either end.
    for (int month : {0, 13})
    {
        try
        {
            loc.GetShortMonthName(month);
            FAIL() << month;
        }
        catch (const EOrvException& e)
        {
            EXPECT_EQ(e.Message(), "Le month (integer) est invalide !");
        }
    }
}

TEST_F(TableLocalizer, LongDateInFrench)
{
    // In French only the first of the month is written as an ordinal, "1er"; the other days are
    // plain numbers.
    EXPECT_EQ(loc.GetLongDate(EncodeDate(2013, 1, 1)), "1er janvier 2013");
    EXPECT_EQ(loc.GetLongDate(EncodeDate(2013, 3, 15)), "15 mars 2013");
    // The time of day, 18:30 here, does not appear in the text.
    EXPECT_EQ(loc.GetLongDate(EncodeDateTime(2013, 12, 31, 18, 30, 0, 0)), "31 décembre 2013");
    // The month caption is written in lower case whatever its text.
    loc.SetRessString(TKestoLangue::klFR, QStringLiteral("zSTRMoisAou"), QStringLiteral("Août"));
    // The year is padded to four digits, so 987 gives "0987".
    EXPECT_EQ(loc.GetLongDate(EncodeDate(987, 8, 2)), "2 août 0987");
}

TEST_F(TableLocalizer, LongDateInEnglishHasCorrectOrdinals)
{
    // The table gives both languages the same French text, so an English month name has to be set
    // before the English format can be checked. Its capital is kept, unlike in the French date.
    loc.SetRessString(TKestoLangue::klEN, QStringLiteral("zSTRMoisMar"), QStringLiteral("March"));
    loc.SetLangue(TKestoLangue::klEN);
    // The suffix follows the last digit, except that 11, 12 and 13 take "th"; 21, 22 and 23 go
    // back to "st", "nd" and "rd".
    const std::pair<int, const char*> cases[] = {
        {1, "March 1st, 2013"},   {2, "March 2nd, 2013"},   {3, "March 3rd, 2013"},   {4, "March 4th, 2013"},
        {11, "March 11th, 2013"}, {12, "March 12th, 2013"}, {13, "March 13th, 2013"}, {21, "March 21st, 2013"},
        {22, "March 22nd, 2013"}, {23, "March 23rd, 2013"}, {30, "March 30th, 2013"}, {31, "March 31st, 2013"},
    };
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(loc.GetLongDate(EncodeDate(2013, 3, day)), expected) << day;
}

TEST_F(TableLocalizer, LongDateInAnotherLanguageRaises)
{
    // SetLangue accepts a value that has no date format; the error is raised only when a date is
    // asked for.
    loc.SetLangue(static_cast<TKestoLangue>(2));
    try
    {
        loc.GetLongDate(EncodeDate(2013, 1, 1));
        FAIL() << "no error";
    }
    catch (const EOrvException& e)
    {
        EXPECT_EQ(e.Message(), "Langue inconnu");
    }
}

TEST_F(Localizer, LongMonthNamesAreNotAvailable)
{
    try
    {
        loc.GetLongMonthNames(1);
        FAIL() << "no error";
    }
    catch (const EOrvException& e)
    {
        EXPECT_EQ(e.Message(), "Fonction non implantée !");
    }
}

TEST(VeltaLocalizerAccessor, OneLocalizerWithTheCaptionTableUntilReset)
{
    // Other tests may have made the one localizer and registered captions of
    // their own in it.
    ResetVeltaLocalizer();
    TVeltaLocalizer& first = VeltaLocalizer();
    EXPECT_EQ(&first, &VeltaLocalizer());
    // Holds only straight after a reset, since captions that other tests register in the shared
    // localizer would raise the count.
    EXPECT_EQ(first.Count(), CaptionTableCount);
    first.SetRessString(TKestoLangue::klFR, STRAnnuler, QStringLiteral("changé"));

    ResetVeltaLocalizer();
    // The accessor is called again instead of using the reference taken before the reset. The
    // localizer it returns has the table's own text, so the change made above is gone.
    EXPECT_EQ(VeltaLocalizer().GetRessString(STRAnnuler), "Annuler");
}
