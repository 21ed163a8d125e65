/*
 * Checks that .xlsx and .xls workbooks read the same through one interface, and that the reference
 * texts of defined names are parsed correctly. A name is resolved to cell areas, then cells are
 * read relative to an area's corner. The interface counts sheets, rows and columns from 0, whereas
 * the Read helper takes areas, rows and columns from 1. Files of another kind must raise
 * EOrvException with the file name in it, and damaged copies must either do so or open.
 */
#include "models/modules/base/workbook.h"

#include "framework/base/orv_exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace
{

using TKind = TOrvCellValue::TKind;

QString Fixture(const QString& Name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/models/workbook/") + Name;
}

// The value of cell (row, column) of area `area` (from 1) of a name, the
// way the import reads it: rows and columns from 1 from the area's corner.
TOrvCellValue Read(const IOrvWorkbook& Book, const QString& Name, int Area, int Row, int Column,
                   int Current = 0)
{
    const QList<TOrvCellArea> areas = Book.NamedAreas(Name, Current);
    // An unknown name has no areas, so it ends here as well and gives the same empty value as an
    // area number out of range.
    if (Area < 1 || Area > areas.size())
        return {};
    const TOrvCellArea& area = areas[Area - 1];
    // An area starting at B3 has first row 2 and first column 1, so row 1, column 2 reads row 2,
    // column 2, which is C3. The area's far edge is deliberately not checked: a one-cell name can
    // serve as an anchor for the cells around it.
    return Book.Cell(area.Sheet, area.FirstRow + Row - 1, area.FirstColumn + Column - 1);
}

class WorkbookFile : public testing::TestWithParam<const char*>
{};

TEST_P(WorkbookFile, ReadsEveryKindOfCellThroughDefinedNames)
{
    const auto book = OpenWorkbook(Fixture(QString::fromLatin1(GetParam())));
    EXPECT_EQ(book->Name(), QString::fromLatin1(GetParam()));
    ASSERT_EQ(book->SheetCount(), 2);
    // The sheet is found by its name in capitals, so the comparison must ignore case for accented
    // letters too. An unknown sheet gives -1.
    EXPECT_EQ(book->SheetIndex(QStringLiteral("DONNÉES ADMINISTRATIVES")), 1);
    EXPECT_EQ(book->SheetIndex(QStringLiteral("Absente")), -1);
    EXPECT_EQ(book->ActiveSheet(), 0);

    struct TCase
    {
        const char* Name;
        int Area, Row, Column;
        TOrvCellValue Expected;
    };
    // An error cell is expected as its text, such as #DIV/0!, and a formula as its result. An
    // empty cell, a missing area and an unknown name all give the default value.
    const TCase cases[] = {
        {"IDFIC", 1, 1, 1, TOrvCellValue::FromNumber(15)},
        {"idfic", 1, 1, 2, TOrvCellValue::FromNumber(1)},  // letter case ignored; past the area's edge
        {"IDFIC", 1, 1, 4, TOrvCellValue::FromNumber(3)},
        {"IDFIC", 1, 1, 6, TOrvCellValue::FromText(QStringLiteral("#DIV/0!"))},
        {"IDFIC", 1, 2, 1, TOrvCellValue::FromNumber(2.5)},
        {"IDFIC", 1, 3, 3, TOrvCellValue::FromBoolean(true)},
        {"IDFIC", 1, 3, 4, TOrvCellValue::FromBoolean(false)},
        {"IDFIC", 1, 4, 4, TOrvCellValue::FromNumber(12.5)},
        {"IDFIC", 1, 5, 5, TOrvCellValue::FromText(QStringLiteral("résultat"))},
        {"IDFIC", 1, 6, 1,
         TOrvCellValue::FromText(
             QStringLiteral("Un texte assez long pour être coupé en deux enregistrements"))},
        {"IDFIC", 1, 7, 1, TOrvCellValue::FromText(QStringLiteral("Δ grec et accentué"))},
        {"IDFIC", 1, 8, 1, TOrvCellValue::FromNumber(-1)},
        {"IDFIC", 1, 9, 1, TOrvCellValue::FromNumber(1234567.125)},
        {"IDFIC", 1, 10, 1, {}},
        {"Deux.Zones", 1, 2, 2, TOrvCellValue::FromText(QStringLiteral("Données é"))},
        {"Deux.Zones", 2, 1, 1, TOrvCellValue::FromText(QStringLiteral("Client"))},
        {"deux.zones", 2, 3, 1, TOrvCellValue::FromNumber(42)},
        {"Deux.Zones", 3, 1, 1, {}},
        {"local", 1, 1, 1, TOrvCellValue::FromNumber(2.5)},  // the global name from the first sheet
        {"Inconnu", 1, 1, 1, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Read(*book, QString::fromLatin1(c.Name), c.Area, c.Row, c.Column), c.Expected)
            << c.Name << " " << c.Area << " (" << c.Row << ", " << c.Column << ")";
    // From the sheet that defines it, the local name hides the global one.
    EXPECT_EQ(Read(*book, QStringLiteral("LOCAL"), 1, 1, 1, 1),
              TOrvCellValue::FromText(QStringLiteral("Adresse")));
}

// One table serves both files, so a change to the content of one fixture has to be made in the
// other too.
INSTANTIATE_TEST_SUITE_P(BothFormats, WorkbookFile, testing::Values("reader.xlsx", "reader.xls"));

// The reader's workbooks as LibreOffice Calc saves them again (its .xls
// keeps small streams in the container's mini stream, its .xlsx writes
// styles, typed numbers and formulas): Calc drops the MULRK cells of the
// first row and its .xlsx writes "Deux.Zones" as "Deux_Zones"; the rest reads the same.
class CalcWorkbookFile : public testing::TestWithParam<const char*>
{};

TEST_P(CalcWorkbookFile, ReadsWhatCalcWrote)
{
    const auto book = OpenWorkbook(Fixture(QString::fromLatin1(GetParam())));
    ASSERT_EQ(book->SheetCount(), 2);
    EXPECT_EQ(book->SheetName(1), QStringLiteral("Données administratives"));
    const std::tuple<const char*, int, int, int, TOrvCellValue> cases[] = {
        {"IDFIC", 1, 1, 6, TOrvCellValue::FromText(QStringLiteral("#DIV/0!"))},
        {"IDFIC", 1, 2, 1, TOrvCellValue::FromNumber(2.5)},
        {"IDFIC", 1, 3, 3, TOrvCellValue::FromBoolean(true)},
        {"IDFIC", 1, 4, 4, TOrvCellValue::FromNumber(12.5)},
        {"IDFIC", 1, 5, 5, TOrvCellValue::FromText(QStringLiteral("résultat"))},
        {"IDFIC", 1, 7, 1, TOrvCellValue::FromText(QStringLiteral("Δ grec et accentué"))},
        {"IDFIC", 1, 9, 1, TOrvCellValue::FromNumber(1234567.125)},
    };
    for (const auto& [name, area, row, column, expected] : cases)
        EXPECT_EQ(Read(*book, QString::fromLatin1(name), area, row, column), expected) << name << " " << row;
    EXPECT_EQ(Read(*book, QStringLiteral("local"), 1, 1, 1, 1),
              TOrvCellValue::FromText(QStringLiteral("Adresse")));
    const QString twoAreas = QString::fromLatin1(GetParam()).endsWith(u"xlsx") ? QStringLiteral("Deux_Zones")
                                                                               : QStringLiteral("Deux.Zones");
    EXPECT_EQ(Read(*book, twoAreas, 2, 3, 1), TOrvCellValue::FromNumber(42));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, CalcWorkbookFile,
                         testing::Values("reader-calc.xlsx", "reader-calc.xls"));

TEST(Workbook, ReferenceTextsOfDefinedNames)
{
    TOrvMemoryWorkbook book;
    book.AddSheet(QStringLiteral("Feuil1"));
    book.AddSheet(QStringLiteral("L'été"));
    struct TCase
    {
        const char* Reference;
        QList<TOrvCellArea> Expected;
    };
    // Areas are {sheet, first row, first column, last row, last column}, from 0. C4:A2 is put in
    // order: C4 is row 3, column 2 and A2 is row 1, column 0, giving {0, 1, 0, 3, 2}. AA is column
    // 26, a doubled apostrophe stands for one, and a whole column or row runs to the sheet's
    // limit.
    const TCase cases[] = {
        {"Feuil1!$B$3", {{0, 2, 1, 2, 1}}},
        {"=Feuil1!C4:A2", {{0, 1, 0, 3, 2}}},
        {"'L''été'!$A$1:$B$2,Feuil1!AA10", {{1, 0, 0, 1, 1}, {0, 9, 26, 9, 26}}},
        {"(Feuil1!A1,Feuil1!B2)", {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}}},
        {"Feuil1!$C:$D", {{0, 0, 2, WorkbookMaxRows - 1, 3}}},
        {"Feuil1!$2:$3", {{0, 1, 0, 2, WorkbookMaxColumns - 1}}},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(book.DefineName(QStringLiteral("n"), -1, QString::fromUtf8(c.Reference))) << c.Reference;
        EXPECT_EQ(book.NamedAreas(QStringLiteral("n"), 0), c.Expected) << c.Reference;
        // A new workbook for each case keeps the previous definition of n from answering for the
        // next one. The sheets must be added again before DefineName, since a reference to an
        // unknown sheet is refused.
        book = TOrvMemoryWorkbook();
        book.AddSheet(QStringLiteral("Feuil1"));
        book.AddSheet(QStringLiteral("L'été"));
    }
    // Each text breaks one rule: row 0 does not exist, XFE is one past the last column XFD, and
    // the last two have an unfinished range and an unclosed quote. Refusal is a false result, not
    // an exception.
    for (const char* refused :
         {"#REF!", "Absente!A1", "Feuil1!A0", "Feuil1!XFE1", "12", "Feuil1!A1:", "'Feuil1!A1"})
        EXPECT_FALSE(book.DefineName(QStringLiteral("n"), -1, QString::fromUtf8(refused))) << refused;
    // The loop above ended with a workbook that has no names, so anything found here would come
    // from a refused definition.
    EXPECT_TRUE(book.NamedAreas(QStringLiteral("n"), 0).isEmpty());
}

// Passes when opening raises EOrvException with the name between « and », and also when opening
// succeeds. An exception of another type leaves the function and fails the test. A caller that
// requires a refusal therefore needs its own EXPECT_THROW.
void ExpectRefused(const QString& Path, const QString& Name)
{
    try {
        OpenWorkbook(Path);
    } catch (const EOrvException& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("« ") + Name + QStringLiteral(" »")))
            << error.Message().toStdString();
        return;
    }
    // A damaged copy may still read: what matters is that it never crashes.
}

TEST(Workbook, RefusesFilesOfOtherKindsWithTheirName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The extension is a valid one, so the refusal has to come from the content.
    file.write("ceci n'est pas un classeur");
    // Closing writes out the buffered bytes before the file is opened for reading.
    file.close();
    EXPECT_THROW(OpenWorkbook(path), EOrvException);
    ExpectRefused(path, QStringLiteral("notes.xls"));
    EXPECT_THROW(OpenWorkbook(folder.filePath(QStringLiteral("absent.xlsx"))), EOrvException);
}

// Truncated and bit-flipped copies: an error or a workbook, never a crash.
TEST_P(WorkbookFile, DamagedCopiesNeverCrash)
{
    QFile source(Fixture(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QTemporaryDir folder;
    // Dropping the six letters of "reader" leaves the extension, giving for example abîmé.xlsx.
    // The accents also check that the name reaches the error message intact.
    const QString name = QStringLiteral("abîmé") + QString::fromLatin1(GetParam()).mid(6);
    const QString path = folder.filePath(name);
    // The file object is local, so it is closed and its bytes written before the caller opens the
    // path. ASSERT_TRUE needs a function returning void, and on failure it leaves this lambda
    // only, not the test.
    const auto write = [&path](const QByteArray& Data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Data);
    };
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // cuts go from little more than a header to a file lacking its last byte.
    for (qsizetype cut :
         {qsizetype(8), qsizetype(100), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        write(bytes.left(cut));
        ExpectRefused(path, name);
    }
    // With a fixed seed, each run damages the same bits, so a failure can be reproduced. Plain
    // remainders are used because the standard distributions may give different values from one
    // library to another.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray damaged = bytes;
        for (int flip = 0; flip < 4; ++flip) {
            const auto at = qsizetype(random() % quint32(damaged.size()));
            // Flips one bit: a remainder of 3 gives the mask 8, which turns 0x41 into 0x49. Two
            // flips may hit the same bit and cancel out, so a round changes at most four.
            damaged[at] = char(damaged[at] ^ char(1u << (random() % 8)));
        }
        write(damaged);
        ExpectRefused(path, name);
    }
}

}  // namespace
