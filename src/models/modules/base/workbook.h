#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The stored value of one worksheet cell. A formula cell holds the result
// the workbook kept for it; an error cell holds its error text ("#N/A").
struct TOrvCellValue
{
    enum class TKind
    {
        ckEmpty,
        ckText,
        ckNumber,
        ckBoolean,
    };
    TKind Kind = TKind::ckEmpty;
    QString Text;
    double Number = 0;
    bool Boolean = false;

    static TOrvCellValue FromText(const QString& Value) { return {TKind::ckText, Value, 0, false}; }
    static TOrvCellValue FromNumber(double Value) { return {TKind::ckNumber, {}, Value, false}; }
    static TOrvCellValue FromBoolean(bool Value) { return {TKind::ckBoolean, {}, 0, Value}; }
    bool operator==(const TOrvCellValue&) const = default;
};

// A rectangle of one worksheet; rows and columns count from 0.
struct TOrvCellArea
{
    int Sheet = 0;
    int FirstRow = 0;
    int FirstColumn = 0;
    int LastRow = 0;
    int LastColumn = 0;
    bool operator==(const TOrvCellArea&) const = default;
};

// An open workbook as the import reads it: worksheets by name, defined
// names resolved to their areas, stored cell values.
class IOrvWorkbook
{
public:
    virtual ~IOrvWorkbook() = default;

    // The file's name without its folder.
    virtual QString Name() const = 0;
    virtual int SheetCount() const = 0;
    virtual QString SheetName(int Sheet) const = 0;
    // The worksheet of that name (letter case ignored), -1 when absent.
    virtual int SheetIndex(const QString& Name) const = 0;
    // The areas of a defined name (letter case ignored): the name local to
    // `CurrentSheet` first, then the workbook's global one. Empty when the
    // workbook does not define it or it refers to nothing.
    virtual QList<TOrvCellArea> NamedAreas(const QString& Name, int CurrentSheet) const = 0;
    // The worksheet first shown when the workbook opens.
    virtual int ActiveSheet() const = 0;
    // Empty outside the sheets and the stored cells.
    virtual TOrvCellValue Cell(int Sheet, int Row, int Column) const = 0;
};

// A workbook held in memory: what the file readers fill and what tests build.
class TOrvMemoryWorkbook : public IOrvWorkbook
{
public:
    explicit TOrvMemoryWorkbook(QString Name = QString());

    // Returns the new sheet's index.
    int AddSheet(const QString& Name);
    void SetCell(int Sheet, int Row, int Column, const TOrvCellValue& Value);
    // LocalSheet -1: a global name.
    void DefineName(const QString& Name, int LocalSheet, const QList<TOrvCellArea>& Areas);
    // Defines a name from its reference text ("'Feuil 1'!$A$1:$B$2,Feuil2!C3");
    // false, defining nothing, when the text is not a list of cell areas of
    // this workbook's sheets.
    bool DefineName(const QString& Name, int LocalSheet, const QString& Reference);
    void SetActiveSheet(int Sheet) { FActiveSheet = Sheet; }
    qsizetype CellCount() const { return FCellCount; }

    QString Name() const override { return FName; }
    int SheetCount() const override { return int(FSheets.size()); }
    QString SheetName(int Sheet) const override;
    int SheetIndex(const QString& Name) const override;
    QList<TOrvCellArea> NamedAreas(const QString& Name, int CurrentSheet) const override;
    int ActiveSheet() const override { return FActiveSheet; }
    TOrvCellValue Cell(int Sheet, int Row, int Column) const override;

private:
    struct TSheet
    {
        QString Name;
        QHash<quint64, TOrvCellValue> Cells;
    };
    struct TName
    {
        QString Name;
        int LocalSheet = -1;
        QList<TOrvCellArea> Areas;
    };

    QString FName;
    std::vector<TSheet> FSheets;
    std::vector<TName> FNames;
    int FActiveSheet = 0;
    qsizetype FCellCount = 0;
};

// The largest worksheet the readers accept (rows and columns of the file formats).
inline constexpr int WorkbookMaxRows = 1048576;
inline constexpr int WorkbookMaxColumns = 16384;

// "B12" (dollars allowed) into a 0-based row and column; false when it is not a cell.
bool ParseCellReference(QStringView Text, int& Row, int& Column);

// Opens a workbook file (.xlsx or .xls, told apart by their first bytes).
// A file that is damaged, encrypted, too large or of another kind raises
// EOrvException with a French message naming the file.
std::unique_ptr<TOrvMemoryWorkbook> OpenWorkbook(const QString& FileName);
