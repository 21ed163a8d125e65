/*
 * Checks the reading of version-1 project text, from single numbers to a whole project. The number
 * tests work on the ini object alone: it detects the separators a text was written with, repairs
 * the compressors' attributions, and then reads values whatever the user's regional settings. The
 * reader tests load sections into one project and look at the components, links and measures that
 * result. Incomplete sections are passed over, but a number that cannot be read stops the load
 * with an exception.
 */
#include "rfg_test_support.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_v1_reader.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

// Only fills the file with the text's lines. Detection and repair are left to the tests, so each
// step can be checked by itself.
TPMEINIFile Ini(const char* Text)
{
    TPMEINIFile ini;
    ini.SetStrings(Lines(Text));
    return ini;
}

// The first measure kind of an owner type that the version-3 rules offer
// (Offered) or not.
TOrvrfgTypeMesure KindOf(TOrvrfgComponentType Owner, bool Offered)
{
    // Searching the catalogue spares the tests a fixed kind number. The loop begins at 1, leaving
    // out kind 0, and rmIndefini comes back when no row fits.
    for (int k = 1; k < RfgMeasureKindCount; ++k) {
        const TOrvrfgMesureCatalogueRow& row = RfgMeasureRow(static_cast<TOrvrfgTypeMesure>(k));
        if (row.TypeOwner == Owner && row.EnabledV3 == Offered)
            return static_cast<TOrvrfgTypeMesure>(k);
    }
    return TOrvrfgTypeMesure::rmIndefini;
}

class RfgV1Reader : public TRfgTest
{
protected:
    // Loads into the same project each time, so a second call in one test also shows what becomes
    // of the earlier content.
    TRfgV1ReadNotes Load(const QString& Text)
    {
        TStringList lines;
        lines.SetText(Text);
        return LoadRfgProjectFromIni(Project, lines);
    }
    // Created after the base class, whose Main it needs, and with the version-3 rules on, which is
    // the default of NewProject.
    TOrvrfgProject& Project = NewProject();
};

}  // namespace

// The same text can mean two numbers. With a decimal point, "1,250" is 1250 because three digits
// follow the comma, while "12,5" is still 12.5 since a group of one digit makes no sense. By the
// same rule "-0,125" becomes -125 with a point and -0.125 with a comma.
TEST(RfgV1Numbers, ReadsNumbersWrittenUnderAnyRegionalSettings)
{
    struct Case
    {
        const char* Text;
        QChar SepDec;
        double Expected;
    };
    const Case cases[] = {
        {"12,5", u'.', 12.5},     {"12,5", u',', 12.5},        {"1,250", u'.', 1250},
        {"1,250", u',', 1.25},    {"1 250.75", u'.', 1250.75}, {"1 250,75", u',', 1250.75},
        {"-0,125", u',', -0.125}, {"-0,125", u'.', -125},      {"3", u',', 3},
    };
    // The expected values do not change with the user's settings: only the file's own separator
    // counts.
    for (const TFormatSettings& user : {FrenchUserFormatSettings(), EnglishUserFormatSettings()}) {
        const TUserFormatSettingsScope scope(user);
        for (const Case& c : cases) {
            TPMEINIFile ini = Ini("[A]\n");
            ini.WriteString("A", "V", c.Text);
            ini.FSepDec = c.SepDec;
            EXPECT_DOUBLE_EQ(ini.ReadFloat("A", "V", 0), c.Expected) << c.Text << " " << c.SepDec.toLatin1();
        }
        // The default is for an absent key only. A value that is present but does not read throws:
        // a comma and a point together, letters, or NAN, which must not slip through as a number.
        TPMEINIFile ini = Ini("[A]\nB=1,250.75\nC=abc\nD=NAN\n");
        EXPECT_DOUBLE_EQ(ini.ReadFloat("A", "absent", 7.5), 7.5);
        for (const char* key : {"B", "C", "D"})
            EXPECT_THROW(ini.ReadFloat("A", key, 0), EConvertError) << key;
    }
}

// The first section showing a decimal separator decides, and within it a point wins over a comma.
// If nothing shows one, the pair is a point and a comma.
TEST(RfgV1Numbers, DetectsTheSeparatorsTheTextWasWrittenWith)
{
    struct Case
    {
        const char* Name;
        const char* Text;
        QChar SepDec;
        // Separates the items of an attribution list; it differs from the comma only in the case
        // whose list is written with semicolons.
        QChar ListSep;
    };
    const Case cases[] = {
        {"shaft power only", "[RFGOBJ-A]\nTypeOF=3\nPuissanceBHP=12.5\n", u'.', u','},
        {"nothing to see", "[RFGOBJ-A]\nTypeOF=1\nName=Z\n", u'.', u','},
        {"comma offset", "[RFGOBJ-A]\nDrawXofs=1,5\n", u',', u','},
        {"point wins in its section", "[RFGOBJ-A]\nDrawXofs=1,5\nPuissanceBHP=12.5\n", u'.', u','},
        {"first section that shows one",
         "[RFGOBJ-A]\nName=Z\n[RFGOBJ-B]\nVentilatorEfficiency=0,8\n"
         "[RFGOBJ-C]\nDrawYofs=0.5\n",
         u',', u','},
        {"semicolon list", "[RFGOBJ-A]\nAttrib=Z10=0,5;Z11=2\n", u'.', u';'},
    };
    // The user's locale never decides: the same text reads the same everywhere.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    for (const Case& c : cases) {
        TPMEINIFile ini = Ini(c.Text);
        // Has to run before the separators are read, as it is what sets them from the text.
        ini.AutoDetectFormat();
        EXPECT_EQ(ini.FSepDec, c.SepDec) << c.Name;
        EXPECT_EQ(ini.FListSep, c.ListSep) << c.Name;
    }
}

// The same two attributions in four spellings must all end as items with decimal points. In the
// last one the comma does both jobs: the one before "Z12=" starts a new item, those before 5 and
// 25 are decimal marks.
TEST(RfgV1Numbers, RepairsAttributionsIntoPointValues)
{
    const char* texts[] = {"Z10=0,5;Z12=1,25", "\"Z10=0,5\",\"Z12=1,25\"", "Z10=0.5,Z12=1.25",
                           "Z10=0,5,Z12=1,25"};
    for (const char* attrib : texts) {
        TPMEINIFile ini = Ini("[RFGOBJ-K]\nTypeOF=3\n[RFGOBJ-Z]\nTypeOF=1\nAttrib=1,5\n");
        ini.WriteString("RFGOBJ-K", "Attrib", attrib);
        // Detection comes first, so that the repair works with the separators found in the text.
        ini.AutoDetectFormat();
        ini.Repair();
        TStringList items;
        // Splitting at commas is only right after the repair; before it, a decimal comma would cut
        // a value in two.
        items.SetCommaText(ini.ReadString("RFGOBJ-K", "Attrib", ""));
        EXPECT_EQ(items.Lines(), QStringList({"Z10=0.5", "Z12=1.25"})) << attrib;
        // Only compressors' attributions are touched.
        EXPECT_EQ(ini.ReadString("RFGOBJ-Z", "Attrib", ""), "1,5") << attrib;
    }
}

// Two hex digits make one character, and E9 alone is "é", which would not be valid UTF-8. Reading
// ends at the first pair that is not hex, so "4142G0" gives "AB", and an odd last digit is
// dropped, so "414" gives "A".
TEST(RfgV1Numbers, HexTextIsWindows1252)
{
    EXPECT_EQ(RfgHexToText("48656C6C6F"), "Hello");
    EXPECT_EQ(RfgHexToText("E9"), "é");
    EXPECT_EQ(RfgHexToText("4142G0"), "AB");
    EXPECT_EQ(RfgHexToText("414"), "A");
}

// One text holds each kind of section along with several that must be passed over: X has no type,
// Y an unknown one, M2 an owner that does not exist and M3 an index out of reach. M1 stands before
// its owner, so measures can only be attached once the components exist.
TEST_F(RfgV1Reader, ReadsComponentsLinksAndMeasures)
{
    const TOrvrfgTypeMesure zoneKind = KindOf(rctZone, true);
    ASSERT_NE(zoneKind, TOrvrfgTypeMesure::rmIndefini);
    // The measure comes first, the zone's section name is in lower case.
    const QString text =
        QStringLiteral(
            "[Projet]\nX=10\nY=20\nDXY=48\nOpt_Names=0\nOpt_Mesure=1\n"
            "[RFGOBJ-M1]\nTypeOF=5\nOwnerObject=ABC\nTypeOfMes=%1\nIndexpOfMes=0\nChecked=1\nPuissance=2,5\n"
            "NbHeures=100\nDesc=Portes\n"
            "[RFGOBJ-P]\nTypeOF=0\nName=Usine\nDesc=48656C6C6F\nTypeOfProj=1\nRO_Info.0=Jour\nRO_Heure.0=40\n"
            "RO_Info.1=Nuit\nRO_Heure.1=128\n"
            "[rfgobj-ABC]\nTypeOF=1\nName=Chambre\nTypeOfZone=2\nTemperature=35\nPO.0=1\nPO.1=1\n"
            "RO_ConductionParois=2\nRO_Conditionnement=3\nDrawXofs=1,5\nLinks0=E1\n"
            "[RFGOBJ-E1]\nTypeOF=2\nName=Évap\nNbOfVentilators=2\nVentilatorPower=0.5\n"
            "[RFGOBJ-K1]\nTypeOF=3\nName=Vis\nCompressorType=1\nPuissanceBHP=100\nCapacityTR=50\n"
            "Ref_Desc=E9\nRef_CapacityTR=45\nLinks0=C1\nLinks1=E1\nAttrib=ABC0=100,ABC1=10\n"
            "[RFGOBJ-C1]\nTypeOF=4\nName=Cond\nCondenserType=1\nCapacity=900000\n"
            "[RFGOBJ-X]\nName=sans type\n"
            "[RFGOBJ-Y]\nTypeOF=7\nName=autre\n"
            "[RFGOBJ-M2]\nTypeOF=5\nOwnerObject=NOBODY\nTypeOfMes=%1\n"
            "[RFGOBJ-M3]\nTypeOF=5\nOwnerObject=ABC\nTypeOfMes=%1\nIndexpOfMes=9\n")
            .arg(static_cast<int>(zoneKind));
    const TRfgV1ReadNotes notes = Load(text);
    // The sections passed over leave no note here; the notes are for measures that the current
    // rules no longer offer.
    EXPECT_TRUE(notes.MissingMeasures.isEmpty());

    EXPECT_EQ(Project.DrawOrig(), QPoint(10, 20));
    EXPECT_EQ(Project.DrawDXY(), 48);
    EXPECT_FALSE(Project.DrawOptions().Contains(TOrvrfgDrawOption::doNames));
    EXPECT_TRUE(Project.DrawOptions().Contains(TOrvrfgDrawOption::doMesu));

    // One component of each kind: the sections X and Y have added nothing.
    ASSERT_EQ(Project.ProjectItems().Count(), 1);
    ASSERT_EQ(Project.Zones().Count(), 1);
    ASSERT_EQ(Project.Evaporateurs().Count(), 1);
    ASSERT_EQ(Project.Compresseurs().Count(), 1);
    ASSERT_EQ(Project.Condenseurs().Count(), 1);

    TOrvrfgProjectItem* item = Project.Info();
    // The descriptions of the project item and of the compressor's reference are stored as hex
    // text, 48656C6C6F being "Hello". The measure's description further down is plain text.
    EXPECT_EQ(item->Desc(), "Hello");
    EXPECT_EQ(item->TypeOfProj(), TOrvProjectType::ptExistingBuilding);
    EXPECT_EQ(item->RequisOperation().GetPeriodName(1), "Nuit");
    // The text names periods 0 and 1 only, so period 2 keeps its default name.
    EXPECT_EQ(item->RequisOperation().GetPeriodName(2), "Période 2");
    EXPECT_DOUBLE_EQ(item->RequisOperation().GetHrsSemPer(1), 128);

    TOrvrfgZone* zone = Project.Zones().Zone(0);
    // The id is what follows the prefix of the section name, with its case kept although the
    // prefix was in lower case. Links, owners and attribution names such as "ABC0" refer to it, so
    // it must survive the load unchanged.
    EXPECT_EQ(zone->XmlID(), "ABC");
    EXPECT_EQ(zone->Name(), "Chambre");
    EXPECT_EQ(zone->TypeOfZone(), TOrvrfgTypeZone::rtzEntrepot);
    EXPECT_DOUBLE_EQ(zone->Temperature(), 35);
    EXPECT_DOUBLE_EQ(zone->DrawXofs(), 1.5);
    EXPECT_DOUBLE_EQ(zone->RequisRefrig().Conditionnement, 3);
    EXPECT_TRUE(zone->PeriodeOperation(1));
    // Links0 and Links1 do not say what they point to: the type of the target decides which link
    // list receives it.
    EXPECT_TRUE(zone->LinkList(rctEvaporateur)->Contains(Project.Evaporateurs().First()));

    TOrvrfgCompresseur* compressor = Project.Compresseurs().Compresseur(0);
    EXPECT_EQ(compressor->CompressorType(), TOrvrfgCompressorType::rktVis);
    EXPECT_DOUBLE_EQ(compressor->CapacityTR(), 50);
    EXPECT_EQ(compressor->Reference().Desc(), "é");
    EXPECT_DOUBLE_EQ(compressor->Reference().CapacityTR(), 45);
    EXPECT_TRUE(compressor->LinkList(rctCondenseur)->Contains(Project.Condenseurs().First()));
    EXPECT_TRUE(compressor->LinkList(rctEvaporateur)->Contains(Project.Evaporateurs().First()));
    EXPECT_EQ(compressor->AttribList().Lines(), QStringList({"ABC0=100", "ABC1=10"}));

    // Missing keys read as nothing.
    EXPECT_EQ(Project.Condenseurs().First()->NoModele(), "");
    EXPECT_DOUBLE_EQ(zone->SuperficieMurs(), 0);
    EXPECT_FALSE(zone->PeriodeOperation(2));

    // Found under the zone, its owner, by kind and index; M1 supplied the values and not M3, which
    // named the same zone and kind.
    TOrvrfgMesure* measure = zone->GetMesure(zoneKind, 0);
    ASSERT_NE(measure, nullptr);
    EXPECT_TRUE(measure->IsChecked());
    EXPECT_DOUBLE_EQ(measure->InputVar().Puissance, 2.5);
    EXPECT_EQ(measure->InputVar().NbHeures, 100);
    EXPECT_EQ(measure->InputVar().Desc, "Portes");
    EXPECT_EQ(measure->InputVar().Selection, 0);
    EXPECT_EQ(measure->NameTypeMes(), RfgMeasureRow(zoneKind).Name.toString());
}

// Gives a zone a measure kind that belongs to compressors, so the zone has nowhere to put it. The
// ticked measure is reported by its catalogue name and its owner's name; the second section, which
// has no Checked key, adds no line.
TEST_F(RfgV1Reader, ListsTheMeasuresTheCurrentRulesNoLongerOffer)
{
    const TOrvrfgTypeMesure compressorKind = KindOf(rctCompresseur, true);
    const QString text = QStringLiteral("[RFGOBJ-Z]\nTypeOF=1\nName=Chambre\n"
                                        "[RFGOBJ-M]\nTypeOF=5\nOwnerObject=Z\nTypeOfMes=%1\nChecked=1\n"
                                        "[RFGOBJ-N]\nTypeOF=5\nOwnerObject=Z\nTypeOfMes=%1\nIndexpOfMes=1\n")
                             .arg(static_cast<int>(compressorKind));
    const TRfgV1ReadNotes notes = Load(text);
    EXPECT_EQ(notes.MissingMeasures,
              QStringList({RfgMeasureRow(compressorKind).Name.toString() + " (Chambre)"}));
}

// The conversion error leaves the loader instead of turning into a zero temperature, so a caller
// has to expect it.
TEST_F(RfgV1Reader, ANumberThatDoesNotReadStopsTheReading)
{
    EXPECT_THROW(Load("[RFGOBJ-Z]\nTypeOF=1\nTemperature=abc\n"), EConvertError);
}

// A second load replaces the first one's zones, leaving one and not three.
TEST_F(RfgV1Reader, ReplacesWhatTheProjectHeldAndKeepsADrawableStep)
{
    Load("[RFGOBJ-Z]\nTypeOF=1\n[RFGOBJ-Y]\nTypeOF=1\n");
    ASSERT_EQ(Project.Zones().Count(), 2);
    // A drawing step of zero is not taken over: the project ends up with 32.
    Load("[Projet]\nDXY=0\n[RFGOBJ-Z]\nTypeOF=1\n");
    EXPECT_EQ(Project.Zones().Count(), 1);
    EXPECT_EQ(Project.DrawDXY(), 32);
}
