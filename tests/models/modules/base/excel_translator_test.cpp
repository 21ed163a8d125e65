/*
 * Checks what an import takes from an Excel workbook: the project kind, the cell values, the
 * measures and the 49 administrative values, and how those last ones travel through the main
 * project's text. Most tests build a workbook in memory with Set, Name and AddAdminSheet. The
 * translator receives a copy of it at each opening, so cells and names must be in place before
 * Open or an import call. The parameterised test reads fixture files from disk instead.
 */
#include "models/modules/base/excel_translator.h"

#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

#include <gtest/gtest.h>

namespace
{

using TKind = TOrvCellValue::TKind;

// ORV_TEST_FIXTURES has to be a string literal, since it is joined to the folder name at compile
// time.
QString Fixture(const QString& Name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/models/workbook/") + Name;
}

// Imports built workbooks: each test gives the translator the book it opens.
class ExcelTranslator : public TModuleLibraryTest
{
protected:
    ExcelTranslator()
    {
        // The path is ignored and each opening hands over a fresh copy of Book. A test can
        // therefore change or replace Book between two imports: the next import sees the new
        // content, while a workbook already open keeps the old one.
        X().SetWorkbookOpener([this](const QString&) {
            auto book = std::make_unique<TOrvMemoryWorkbook>(Book.Name());
            *book = Book;
            return std::unique_ptr<IOrvWorkbook>(std::move(book));
        });
        Sheet = Book.AddSheet(QStringLiteral("Feuil1"));
    }

    TOrvPmeExcelTranslator& X() { return Main.ExcelTranslator(); }

    // Row and Column count from 1, as in Excel, while the workbook counts from 0.
    void Set(int Row, int Column, const TOrvCellValue& Value)
    {
        Book.SetCell(Sheet, Row - 1, Column - 1, Value);
    }
    // Row and Column count from 1 here too. The area's last row and column are included, hence the
    // -2: Row 2 with Rows 1 gives the area 1 to 1 in the workbook's own counting.
    void Name(const char* Name, int Row, int Column, int Rows = 1, int Columns = 1)
    {
        Book.DefineName(
            QString::fromLatin1(Name), -1,
            QList<TOrvCellArea>{{Sheet, Row - 1, Column - 1, Row + Rows - 2, Column + Columns - 2}});
    }

    // The administrative sheet: every name's areas are blocks of 10 × 10
    // cells, each cell holding its own label; `Filled` lists the labels that
    // are kept (all when empty).
    void AddAdminSheet(bool SecondLayout, const QStringList& Filled = {})
    {
        const int sheet = Book.AddSheet(QStringLiteral("DONNÉES administratives"));
        const char* names[] = {"t7.client", "t7.data1",  "t7.noZq",   "t7.neq",    "t7.tarif",
                               "t7.real",   "t7.lettre", "t7.mesImp", "t7.jejure", "t7.adr0",
                               "t7.pro0",   "t7.scian",  "t7.adr1",   "t7.pro1",   "t7.data2"};
        // Name k takes rows 10k to 10k + 9 and its area a takes columns 10a to 10a + 9, so no two
        // blocks overlap. For k = 1, a = 1, r = 1, c = 0 the cell at row 11, column 10 holds
        // "t7.data1:2:2:1": name, area, row and column, the last three counted from 1. A value
        // read back thus tells which cell it came from.
        for (int k = 0; k < int(std::size(names)); ++k) {
            QString name = QString::fromLatin1(names[k]);
            // The second layout differs only in these names: "t7.adr0" becomes "t7.addr0" and
            // "t7.pro0" becomes "t7.proj0". The replacement is done before the labels are made, so
            // they carry the new names too.
            if (SecondLayout)
                name.replace(QStringLiteral(".adr"), QStringLiteral(".addr"))
                    .replace(QStringLiteral(".pro"), QStringLiteral(".proj"));
            QList<TOrvCellArea> areas;
            for (int a = 0; a < 4; ++a) {
                areas.append({sheet, 10 * k, 10 * a, 10 * k + 9, 10 * a + 9});
                for (int r = 0; r < 10; ++r)
                    for (int c = 0; c < 10; ++c) {
                        const QString label =
                            QStringLiteral("%1:%2:%3:%4").arg(name).arg(a + 1).arg(r + 1).arg(c + 1);
                        // A label left out leaves its cell unset, but the name and its areas are
                        // still defined.
                        if (Filled.isEmpty() || Filled.contains(label))
                            Book.SetCell(sheet, 10 * k + r, 10 * a + c, TOrvCellValue::FromText(label));
                    }
            }
            Book.DefineName(name, -1, areas);
        }
    }

    // Main is declared after Book, so it is destroyed first: the opener it holds refers to this
    // fixture and must not outlive the workbook.
    TOrvMemoryWorkbook Book{QStringLiteral("Usine.xlsx")};
    int Sheet = 0;
    TOrvPmeMainProject Main;
};

TEST_F(ExcelTranslator, KindsOfWorkbookByIdFic)
{
    using T = TOrvPmeProjectType;
    // The cases sit on the edges of the ranges: 15 to 19 is another kind, 24 to 29 lighting and 35
    // to 39 compressed air. The numbers just outside, such as 14, 20, 30 and 40, give no kind.
    const std::pair<int, T> cases[] = {
        {14, T::pptUndefined},   {15, T::pptOther},     {19, T::pptOther},     {20, T::pptUndefined},
        {24, T::pptEclairage},   {29, T::pptEclairage}, {30, T::pptUndefined}, {35, T::pptCompression},
        {39, T::pptCompression}, {40, T::pptUndefined}, {-1, T::pptUndefined},
    };
    Name("IDFIC", 1, 1);
    // One translator serves all the cases, so an undefined kind coming after a defined one also
    // shows that the earlier kind is not kept.
    for (const auto& [idFic, type] : cases) {
        Set(1, 1, TOrvCellValue::FromNumber(idFic));
        X().Import(QStringLiteral("Usine.xlsx"), false, false);
        EXPECT_EQ(X().IdFic(), idFic);
        EXPECT_EQ(X().TypeOf(), type) << idFic;
    }
    // No module values asked for: no project, whatever the kind.
    EXPECT_EQ(Main.Projects().Count(), 0);
}

TEST_F(ExcelTranslator, CellReadersFollowTheUserSettings)
{
    // The zone is the single cell at row 2, column 2. Position (2, 2) in it is therefore row 3,
    // column 3 of the sheet, outside the zone itself, and that is where the loop writes.
    Name("zone", 2, 2, 1, 1);
    Book.DefineName(QStringLiteral("deux"), -1,
                    QList<TOrvCellArea>{{Sheet, 0, 0, 0, 0}, {Sheet, 9, 0, 9, 0}});
    struct TCase
    {
        TOrvCellValue Value;
        const char* Text;
        double Number;
        int Integer;
        bool Boolean;
    };
    // Numbers use the decimal comma, so the text "12,5" reads as 12.5 but "12.5" reads as 0. An
    // integer is never rounded or cut: 2.5 and 1e12, which does not fit an int, both give 0. True
    // is VRAI, TRUE or -1 in exactly that case, so "vrai" is false. A Boolean cell has a text but
    // reads as 0 for both number readers.
    const TCase cases[] = {
        {TOrvCellValue::FromNumber(2.5), "2,5", 2.5, 0, false},
        {TOrvCellValue::FromNumber(3), "3", 3, 3, false},
        {TOrvCellValue::FromNumber(-1), "-1", -1, -1, true},
        {TOrvCellValue::FromNumber(1e12), "1000000000000", 1e12, 0, false},
        {TOrvCellValue::FromText(QStringLiteral("12,5")), "12,5", 12.5, 0, false},
        {TOrvCellValue::FromText(QStringLiteral(" 7 ")), " 7 ", 7, 7, false},
        {TOrvCellValue::FromText(QStringLiteral("12.5")), "12.5", 0, 0, false},
        {TOrvCellValue::FromText(QStringLiteral("VRAI")), "VRAI", 0, 0, true},
        {TOrvCellValue::FromText(QStringLiteral("TRUE")), "TRUE", 0, 0, true},
        {TOrvCellValue::FromText(QStringLiteral("-1")), "-1", -1, -1, true},
        {TOrvCellValue::FromText(QStringLiteral("vrai")), "vrai", 0, 0, false},
        {TOrvCellValue::FromBoolean(true), "VRAI", 0, 0, true},
        {TOrvCellValue::FromBoolean(false), "FAUX", 0, 0, false},
        {{}, "", 0, 0, false},
    };
    for (const TCase& c : cases) {
        Set(3, 3, c.Value);
        // Opened after Set, because the opened copy would not see a later change.
        X().Open(QStringLiteral("Usine.xlsx"));
        // This call must come first: it selects the range that the three readers below use without
        // naming it. The name is found whatever its case, "ZONE" for "zone".
        EXPECT_EQ(X().GetStr(QStringLiteral("ZONE"), 2, 2), QString::fromUtf8(c.Text)) << c.Text;
        EXPECT_DOUBLE_EQ(X().GetNum(2, 2), c.Number) << c.Text;
        EXPECT_EQ(X().GetInt(2, 2), c.Integer) << c.Text;
        EXPECT_EQ(X().GetBool(2, 2), c.Boolean) << c.Text;
        X().Close();
    }

    Set(1, 1, TOrvCellValue::FromText(QStringLiteral("premier")));
    Set(10, 1, TOrvCellValue::FromText(QStringLiteral("second")));
    Set(11, 2, TOrvCellValue::FromNumber(4));
    X().Open(QStringLiteral("Usine.xlsx"));
    EXPECT_EQ(X().GetStr(QStringLiteral("deux"), 1, 1), "premier");  // area 0: the first
    EXPECT_EQ(X().GetStr(1, 1, 1), "premier");
    EXPECT_EQ(X().GetStr(1, 1, 2), "second");
    // Area 2 starts at row 10, column 1, so its position (2, 2) is row 11, column 2, where 4 was
    // written.
    EXPECT_EQ(X().GetInt(2, 2, 2), 4);  // past the area's corner, as ranges read
    // The name has two areas; asking for a third gives an empty text and no error.
    EXPECT_EQ(X().GetStr(1, 1, 3), "");
    // An undefined name empties the range until another is set.
    EXPECT_EQ(X().GetStr(QStringLiteral("absent"), 1, 1), "");
    EXPECT_EQ(X().GetStr(1, 1, 1), "");
    EXPECT_DOUBLE_EQ(X().GetNum(1, 1), 0);
    EXPECT_FALSE(X().GetBool(1, 1));
    X().Close();
}

TEST(PmeProjectType, MeasureNamesGiveTheTypeOfTheirLongestSuffix)
{
    using T = TOrvPmeProjectType;
    // A mark need not end the name: in "P - (MP) et V - (MP)" the pump's mark stands in the middle
    // and still wins. Case counts, so "pompe p - (mp)" has no mark and falls to the other kind.
    // The words around the mark do not matter: "V (EFV)" is taken for a pump because of "(EFV)".
    const std::pair<const char*, T> cases[] = {
        {"Pompe (EFV)", T::pptPompEFV},    {"Pompe P - 1", T::pptPompFix},
        {"Pompe P - (MP)", T::pptPompVar}, {"Ventil V - (MP)", T::pptVentEFV},
        {"Ventil V", T::pptVent},          {"Éclairage", T::pptOther},
        {"V (EFV)", T::pptPompEFV},        {"P - (MP) et V - (MP)", T::pptPompVar},
        {"pompe p - (mp)", T::pptOther},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(PmeProjectTypeOfMeasureName(QString::fromUtf8(name)), type) << name;
    // The lookup in the other direction: a type without a mark gives an empty text. Lighting is
    // one, which is why "Éclairage" above is not recognised by its name.
    EXPECT_EQ(PmeProjectTypeSuffix(T::pptPompVar), "P - (MP)");
    EXPECT_EQ(PmeProjectTypeSuffix(T::pptEclairage), "");
}

// Does not derive from ExcelTranslator, so no opener is installed and the translator opens the
// named file itself. The parameter is that file's name.
class ExcelTranslatorFile : public TModuleLibraryTest, public testing::WithParamInterface<const char*>
{};

// One project per measure row, each with one record; the administrative
// values of the first layout.
TEST_P(ExcelTranslatorFile, OtherMeasuresAndAdministrativeValues)
{
    TOrvPmeMainProject main;
    TOrvPmeExcelTranslator& x = main.ExcelTranslator();
    EXPECT_TRUE(x.ImportWithAdmin(Fixture(QString::fromLatin1(GetParam()))));
    EXPECT_EQ(x.IdFic(), 15);
    EXPECT_TRUE(x.IsAdminV1());
    ASSERT_EQ(main.Projects().Count(), 3);
    struct TRow
    {
        TOrvPmeProjectType Type;
        const char* Name;
        int Kwh, Ref;
        const char* System;
        const char* Meter;
        const char* Equipment;
        const char* Number;
        const char* Hp;
        double Costs;
        const char* Date;
    };
    // The rows stand in the order in which the projects must be created. The second one describes
    // a fan, yet its "(EFV)" makes it a pump project, as in the names test above.
    const TRow rows[] = {
        {TOrvPmeProjectType::pptPompVar, "Pompe P - (MP) 1", 12000, 50000, "Air comprimé", "Compteur 1",
         "Pompe", "P-1", "10", 2500, "mars 2021"},
        {TOrvPmeProjectType::pptPompEFV, "Ventilateur (EFV)", 8002, 30000, "Procédé", "Compteur 2",
         "Ventilateur", "V-2", "20", 1500, "avril 2022"},
        // No type mark: a general project, other projects having no list of their own.
        {TOrvPmeProjectType::pptGeneral, "Éclairage extérieur", 999, 10000, "Bâtiment", "Compteur 3",
         "Luminaires", "L-3", "0", 100, "2020"},
    };
    for (int i = 0; i < 3; ++i) {
        TOrvPmeCustomProject* project = main.Projects().GetItem(i);
        EXPECT_EQ(project->TypeOf(), rows[i].Type) << i;
        // Stops the test here if the record is absent, since the next line dereferences it.
        ASSERT_EQ(project->EEEmeasures().Count(), 1);
        const TOrvPmeEEEmeasure& record = *project->EEEmeasures().GetItem(0);
        EXPECT_EQ(record.Name(), QString::fromUtf8(rows[i].Name));
        EXPECT_EQ(record.HalvekCode(), "SEC????");
        EXPECT_EQ(record.KwhSavings(), rows[i].Kwh) << i;
        EXPECT_EQ(record.ReferenceConsumption(), rows[i].Ref) << i;
        EXPECT_EQ(record.Info().System(), QString::fromUtf8(rows[i].System));
        EXPECT_EQ(record.Info().EquipmentMeter(), QString::fromUtf8(rows[i].Meter));
        EXPECT_EQ(record.Info().Equipment(), QString::fromUtf8(rows[i].Equipment));
        EXPECT_EQ(record.Info().EquipmentNumber(), QString::fromUtf8(rows[i].Number));
        EXPECT_EQ(record.Info().EquipmentHP(), QString::fromUtf8(rows[i].Hp));
        EXPECT_DOUBLE_EQ(record.Costs(), rows[i].Costs);
        EXPECT_EQ(record.Info().DateString(), QString::fromUtf8(rows[i].Date));
    }
    // NewPrj stays on the project made last, here the third.
    EXPECT_EQ(x.NewPrj(), main.Projects().GetItem(2));

    // Position p holds "A" and its number, except 3 and 12, which are blank, and 9, a number cell
    // turned into text with a decimal comma. Blanks keep their place in the list, so later
    // positions do not shift.
    QStringList expected;
    for (int p = 1; p <= 49; ++p)
        expected.append(p == 3 || p == 12 ? QString()
                        : p == 9          ? QStringLiteral("2,5")
                                          : QStringLiteral("A%1").arg(p));
    EXPECT_EQ(x.slAdmin(), expected);
    // 49 positions less the two blank ones; this is above the 37 needed for the values to be
    // accepted.
    EXPECT_EQ(x.NbItemsAdminFound(), 47);
    EXPECT_TRUE(x.AdminValuesOk());
}

// Both files are held to the same expectations, so a change to the content of one fixture must be
// made in the other as well.
INSTANTIATE_TEST_SUITE_P(BothFormats, ExcelTranslatorFile, testing::Values("autres.xlsx", "autres.xls"));

TEST_F(ExcelTranslator, AdministrativeValuesAreOkFrom37Of49)
{
    Name("IDFIC", 1, 1);
    Set(1, 1, TOrvCellValue::FromNumber(36));  // compressed air, second layout
    AddAdminSheet(true);
    EXPECT_TRUE(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")));
    EXPECT_FALSE(X().IsAdminV1());
    // Kept as a list of the cells that are really read, in position order. The loop below uses it
    // to fill an exact number of them.
    const QStringList labels = X().slAdmin();
    ASSERT_EQ(labels.size(), 49);
    // The sources of a few positions, in the second layout's names.
    EXPECT_EQ(labels[0], "t7.client:1:1:1");
    EXPECT_EQ(labels[5], "t7.data1:2:2:1");
    EXPECT_EQ(labels[19], "t7.addr0:1:5:7");
    EXPECT_EQ(labels[23], "t7.proj0:1:4:1");
    EXPECT_EQ(labels[48], "t7.data2:3:4:1");
    // No two positions share a source cell, otherwise the set would be smaller than the list.
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 49);
    EXPECT_EQ(Main.Projects().Count(), 0);

    for (const int filled : {36, 37}) {
        // A new workbook has no sheets and no names, so both are added again before the import.
        // The opener reads Book at each opening and needs no change.
        Book = TOrvMemoryWorkbook(QStringLiteral("Usine.xlsx"));
        Sheet = Book.AddSheet(QStringLiteral("Feuil1"));
        Name("IDFIC", 1, 1);
        Set(1, 1, TOrvCellValue::FromNumber(36));
        // Only the first 36 or 37 source cells are filled, which puts the two runs on either side
        // of the threshold: 36 is refused and 37 accepted.
        AddAdminSheet(true, labels.mid(0, filled));
        EXPECT_EQ(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")), filled == 37) << filled;
        EXPECT_EQ(X().NbItemsAdminFound(), filled);
    }
}

TEST_F(ExcelTranslator, NoAdministrativeSheetMeansNoValuesAndNoProject)
{
    Name("IDFIC", 1, 1);
    Set(1, 1, TOrvCellValue::FromNumber(36));
    AddAdminSheet(true);
    // A first successful import fills the list, so that the checks below prove it is emptied by
    // the second one.
    ASSERT_TRUE(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")));

    Book = TOrvMemoryWorkbook(QStringLiteral("Usine.xlsx"));
    Sheet = Book.AddSheet(QStringLiteral("Feuil1"));
    Name("IDFIC", 1, 1);
    // 15 is a valid kind, so the refusal comes from the absent sheet and not from the kind of
    // workbook.
    Set(1, 1, TOrvCellValue::FromNumber(15));
    EXPECT_FALSE(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")));
    EXPECT_EQ(X().NbItemsAdminFound(), 0);
    EXPECT_TRUE(X().slAdmin().isEmpty());
    EXPECT_EQ(Main.Projects().Count(), 0);
    EXPECT_FALSE(X().GetEnabled());
}

TEST_F(ExcelTranslator, WorkbookOfAnotherKindMakesNoProject)
{
    Name("IDFIC", 1, 1);
    // 3 lies in none of the known ranges.
    Set(1, 1, TOrvCellValue::FromNumber(3));
    EXPECT_FALSE(X().ImportWithAdmin(QStringLiteral("Usine.xlsx")));
    EXPECT_EQ(Main.Projects().Count(), 0);
    EXPECT_EQ(X().TypeOf(), TOrvPmeProjectType::pptUndefined);
}

TEST_F(ExcelTranslator, MeasureCountsBeyondTheLimitAreRefused)
{
    Name("IDFIC", 1, 1);
    Set(1, 1, TOrvCellValue::FromNumber(15));
    Name("t00.nbmes", 2, 1);
    Set(2, 1, TOrvCellValue::FromNumber(5000000));
    try {
        // The path has a folder, but the message must quote the bare file name between the French
        // quotes.
        X().ImportWithAdmin(QStringLiteral("/tmp/Usine.xlsx"));
        FAIL() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("« Usine.xlsx »")))
            << error.Message().toStdString();
    }
    // The count is refused before a project is added, so the error leaves nothing half imported.
    EXPECT_EQ(Main.Projects().Count(), 0);
    EXPECT_EQ(X().Workbook(), nullptr);  // released after the error too
}

TEST_F(ExcelTranslator, AdministrativeValuesGoWithTheMainText)
{
    Name("IDFIC", 1, 1);
    Set(1, 1, TOrvCellValue::FromNumber(15));
    AddAdminSheet(false);
    ASSERT_TRUE(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")));
    // Values that would break the section or vanish from it.
    const int sheet = Book.SheetIndex(QStringLiteral("Données administratives"));
    // Unlike Set, this takes rows and columns from 0. Each row used below is the first of a name's
    // block, so column 0 is the first cell of its first area.
    const auto setAdmin = [&](int Row, int Column, const QString& Value) {
        Book.SetCell(sheet, Row, Column, TOrvCellValue::FromText(Value));
    };
    setAdmin(0, 0, QString());               // position 1 blank
    // Written as it is, this would be read back as the start of another section.
    setAdmin(10, 0, QStringLiteral("[x]"));  // position 2
    setAdmin(20, 0, QStringLiteral("; pas un commentaire"));
    // A lone "=" is also how a blank is written, so the two must stay distinct.
    setAdmin(30, 0, QStringLiteral("="));
    // The C++ literal holds one backslash and one real line break, which would cut the value in
    // two if written bare.
    setAdmin(40, 0, QStringLiteral("C:\\dossier\nom"));
    ASSERT_TRUE(X().ImportAdminOnly(QStringLiteral("Usine.xlsx")));
    const QStringList values = X().slAdmin();

    const TStringList text = Main.GetValues();
    const qsizetype head = text.Lines().indexOf(QStringLiteral("[ADMIN]"));
    ASSERT_GE(head, 1);
    EXPECT_EQ(text[int(head) - 1], "");
    // The lines before the section, its heading, one line for each of the 49 values and a closing
    // blank line. The value with a line break therefore takes one line only.
    EXPECT_EQ(text.Count(), head + 1 + 49 + 1);
    // The blank at position 1 keeps its line as "=", so the positions after it do not move on
    // reading.
    EXPECT_EQ(text[int(head) + 1], "=");
    EXPECT_EQ(text[int(head) + 12], "t7.mesImp:1:1:1");  // an ordinary value stays a bare line

    TOrvPmeMainProject read;
    read.SetValues(text);
    EXPECT_EQ(read.ExcelTranslator().slAdmin(), values);
    // Position 1 is the only blank among the 49.
    EXPECT_EQ(read.ExcelTranslator().NbItemsAdminFound(), 48);

    // A text written before blanks were kept: bare lines, blank lines dropped.
    read.SetValues(Lines("[PROJ]\nNBPRJ=0\n\n[ADMIN]\nClient\n\n  Rue 1  \n; note\n[AUTRE]\nX=1\n"));
    // The older form is trimmed, its "; note" line is skipped as a comment and "[AUTRE]" ends the
    // section. The 49 values read just before are replaced, not added to.
    EXPECT_EQ(read.ExcelTranslator().slAdmin(),
              (QStringList{QStringLiteral("Client"), QStringLiteral("Rue 1")}));
    EXPECT_EQ(read.ExcelTranslator().NbItemsAdminFound(), 2);
}

TEST_F(ExcelTranslator, ValuesBelowTheThresholdAreNotWritten)
{
    // Two values are far below 37: the heading and the closing blank line are still written, with
    // nothing between them.
    Main.ExcelTranslator().SetValues(Lines("[ADMIN]\nA\nB\n"));
    const TStringList text = Main.GetValues();
    EXPECT_EQ(text.Lines().mid(text.Count() - 3),
              (QStringList{QString(), QStringLiteral("[ADMIN]"), QString()}));
}

TEST_F(ExcelTranslator, ListingAndClear)
{
    Main.ExcelTranslator().SetValues(Lines("[ADMIN]\nA\nB\n"));
    TOrvvarList listing;
    X().Vlist(listing);
    const QString text = listing.Text();
    for (const char* key : {"Import", "NbOfItemsAdmin", "IdFic", "FileName", "TypeOf", "NbItemsAdminFound",
                            "AdminValuesOk", "IsAdminV1", "slAdmin.count", "Tag", "GoAdmin", "GoValue"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;
    // Clearing the main project also clears its translator.
    Main.Clear();
    EXPECT_TRUE(X().slAdmin().isEmpty());
    EXPECT_EQ(X().NbItemsAdminFound(), 0);
}

}  // namespace
