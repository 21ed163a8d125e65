#include "models/modules/base/workbook.h"

#include "framework/base/orv_exception.h"
#include "models/modules/base/workbook_readers.h"

#include <QFile>
#include <QFileInfo>

namespace
{

quint64 CellKey(int Row, int Column)
{
    return (quint64(quint32(Row)) << 32) | quint32(Column);
}

// The sheet part of a reference: 'Feuil 1' (quotes doubled inside) or Feuil1.
bool ParseSheetName(QStringView Text, QString& Name)
{
    if (Text.startsWith(u'\'')) {
        if (Text.size() < 2 || !Text.endsWith(u'\''))
            return false;
        Name = Text.mid(1, Text.size() - 2).toString();
        Name.replace(QStringLiteral("''"), QStringLiteral("'"));
        return true;
    }
    Name = Text.toString();
    return !Name.isEmpty() && !Name.contains(u':');
}

// "A1", "$A$1:$B$2", "A:A" (whole columns) or "1:2" (whole rows).
bool ParseAreaText(QStringView Text, TOrvCellArea& Area)
{
    const qsizetype colon = Text.indexOf(u':');
    const QStringView first = colon < 0 ? Text : Text.left(colon);
    const QStringView last = colon < 0 ? Text : Text.mid(colon + 1);
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (ParseCellReference(first, r1, c1) && ParseCellReference(last, r2, c2)) {
        Area.FirstRow = qMin(r1, r2);
        Area.LastRow = qMax(r1, r2);
        Area.FirstColumn = qMin(c1, c2);
        Area.LastColumn = qMax(c1, c2);
        return true;
    }
    if (colon < 0)
        return false;
    const auto strip = [](QStringView v) { return v.startsWith(u'$') ? v.mid(1) : v; };
    bool rowsOk1 = false, rowsOk2 = false;
    const int row1 = strip(first).toInt(&rowsOk1);
    const int row2 = strip(last).toInt(&rowsOk2);
    if (rowsOk1 && rowsOk2) {
        if (row1 < 1 || row2 < 1 || row1 > WorkbookMaxRows || row2 > WorkbookMaxRows)
            return false;
        Area = {Area.Sheet, qMin(row1, row2) - 1, 0, qMax(row1, row2) - 1, WorkbookMaxColumns - 1};
        return true;
    }
    // Whole columns: a cell reference with a row of 1 gives the column.
    if (ParseCellReference(strip(first).toString() + u'1', r1, c1) &&
        ParseCellReference(strip(last).toString() + u'1', r2, c2)) {
        Area = {Area.Sheet, 0, qMin(c1, c2), WorkbookMaxRows - 1, qMax(c1, c2)};
        return true;
    }
    return false;
}

// Splits at the commas outside quotes.
QList<QStringView> SplitAreas(QStringView Text)
{
    QList<QStringView> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'\'')
            quoted = !quoted;
        else if (Text[i] == u',' && !quoted) {
            parts.append(Text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(Text.mid(start));
    return parts;
}

}  // namespace

bool ParseCellReference(QStringView Text, int& Row, int& Column)
{
    qsizetype i = 0;
    if (i < Text.size() && Text[i] == u'$')
        ++i;
    qint64 column = 0;
    const qsizetype letters = i;
    while (i < Text.size() && Text[i].isLetter() && Text[i].unicode() < 128) {
        column = column * 26 + (Text[i].toUpper().unicode() - u'A' + 1);
        if (column > WorkbookMaxColumns)
            return false;
        ++i;
    }
    if (i == letters)
        return false;
    if (i < Text.size() && Text[i] == u'$')
        ++i;
    const qsizetype digits = i;
    qint64 row = 0;
    while (i < Text.size() && Text[i].isDigit() && Text[i].unicode() < 128) {
        row = row * 10 + (Text[i].unicode() - u'0');
        if (row > WorkbookMaxRows)
            return false;
        ++i;
    }
    if (i == digits || i != Text.size() || row < 1)
        return false;
    Row = int(row - 1);
    Column = int(column - 1);
    return true;
}

TOrvMemoryWorkbook::TOrvMemoryWorkbook(QString Name) : FName(std::move(Name)) {}

int TOrvMemoryWorkbook::AddSheet(const QString& Name)
{
    FSheets.push_back({Name, {}});
    return int(FSheets.size()) - 1;
}

void TOrvMemoryWorkbook::SetCell(int Sheet, int Row, int Column, const TOrvCellValue& Value)
{
    if (Sheet < 0 || Sheet >= SheetCount() || Row < 0 || Column < 0)
        return;
    auto& cells = FSheets[size_t(Sheet)].Cells;
    const quint64 key = CellKey(Row, Column);
    if (Value.Kind == TOrvCellValue::TKind::ckEmpty) {
        FCellCount -= cells.remove(key) ? 1 : 0;
        return;
    }
    if (!cells.contains(key))
        ++FCellCount;
    cells.insert(key, Value);
}

void TOrvMemoryWorkbook::DefineName(const QString& Name, int LocalSheet, const QList<TOrvCellArea>& Areas)
{
    FNames.push_back({Name, LocalSheet, Areas});
}

bool TOrvMemoryWorkbook::DefineName(const QString& Name, int LocalSheet, const QString& Reference)
{
    QStringView text = QStringView(Reference).trimmed();
    if (text.startsWith(u'='))
        text = text.mid(1);
    while (text.size() >= 2 && text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    QList<TOrvCellArea> areas;
    for (const QStringView part : SplitAreas(text)) {
        const QStringView trimmed = part.trimmed();
        const qsizetype bang = trimmed.lastIndexOf(u'!');
        if (bang <= 0)
            return false;
        QString sheetName;
        if (!ParseSheetName(trimmed.left(bang), sheetName))
            return false;
        TOrvCellArea area;
        area.Sheet = SheetIndex(sheetName);
        if (area.Sheet < 0 || !ParseAreaText(trimmed.mid(bang + 1), area))
            return false;
        areas.append(area);
    }
    DefineName(Name, LocalSheet, areas);
    return true;
}

QString TOrvMemoryWorkbook::SheetName(int Sheet) const
{
    return Sheet >= 0 && Sheet < SheetCount() ? FSheets[size_t(Sheet)].Name : QString();
}

int TOrvMemoryWorkbook::SheetIndex(const QString& Name) const
{
    for (int i = 0; i < SheetCount(); ++i)
        if (FSheets[size_t(i)].Name.compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<TOrvCellArea> TOrvMemoryWorkbook::NamedAreas(const QString& Name, int CurrentSheet) const
{
    const TName* global = nullptr;
    for (const TName& name : FNames) {
        if (name.Name.compare(Name, Qt::CaseInsensitive) != 0)
            continue;
        if (name.LocalSheet == CurrentSheet && CurrentSheet >= 0)
            return name.Areas;
        if (name.LocalSheet < 0 && global == nullptr)
            global = &name;
    }
    return global != nullptr ? global->Areas : QList<TOrvCellArea>();
}

TOrvCellValue TOrvMemoryWorkbook::Cell(int Sheet, int Row, int Column) const
{
    if (Sheet < 0 || Sheet >= SheetCount() || Row < 0 || Column < 0)
        return {};
    return FSheets[size_t(Sheet)].Cells.value(CellKey(Row, Column));
}

namespace detail
{

void ThrowWorkbookError(const QString& FileName, const QString& Reason)
{
    throw EOrvException(QStringLiteral("Le classeur « %1 » ne peut pas être lu : %2")
                            .arg(QFileInfo(FileName).fileName(), Reason));
}

void AddWorkbookCell(TOrvMemoryWorkbook& Book, const QString& FileName, int Sheet, int Row, int Column,
                     const TOrvCellValue& Value)
{
    if (Row < 0 || Column < 0 || Row >= WorkbookMaxRows || Column >= WorkbookMaxColumns)
        ThrowWorkbookError(FileName, QStringLiteral("une cellule est hors de la feuille."));
    if (Book.CellCount() >= WorkbookMaxCells)
        ThrowWorkbookError(FileName, QStringLiteral("il contient trop de cellules."));
    Book.SetCell(Sheet, Row, Column, Value);
}

}  // namespace detail

std::unique_ptr<TOrvMemoryWorkbook> OpenWorkbook(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        detail::ThrowWorkbookError(FileName, QStringLiteral("le fichier ne s'ouvre pas."));
    if (file.size() > detail::WorkbookMaxFileBytes)
        detail::ThrowWorkbookError(FileName, QStringLiteral("le fichier est trop volumineux."));
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK"))
        return detail::ReadXlsxWorkbook(FileName);
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return detail::ReadXlsWorkbook(FileName);
    detail::ThrowWorkbookError(FileName, QStringLiteral("ce n'est pas un classeur Excel (.xls ou .xlsx)."));
}
