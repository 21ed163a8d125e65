#pragma once

#include "models/modules/base/excel_translator.h"
#include "models/modules/base/workbook.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

// Builds a workbook in memory from named ranges: each name's areas are laid
// one under the other on the first sheet, and values are put by (area, row,
// column) of a name, as the import reads them.
class TWorkbookBuilder
{
public:
    explicit TWorkbookBuilder(const QString& FileName) : FBook(FileName)
    {
        FSheet = FBook.AddSheet(QStringLiteral("Feuil1"));
    }

    // A name whose areas have the given (rows, columns) sizes.
    TWorkbookBuilder& Name(const char* Name, std::initializer_list<std::pair<int, int>> Sizes)
    {
        QList<TOrvCellArea> areas;
        for (const auto& [rows, columns] : Sizes) {
            areas.append({FSheet, FNextRow, 0, FNextRow + rows - 1, columns - 1});
            FNextRow += rows + 1;
        }
        FBook.DefineName(QString::fromLatin1(Name), -1, areas);
        FAreas.insert(QString::fromLatin1(Name), areas);
        return *this;
    }
    // A one-cell name holding Value.
    TWorkbookBuilder& Cell(const char* Name, const TOrvCellValue& Value)
    {
        if (!FAreas.contains(QString::fromLatin1(Name)))
            this->Name(Name, {{1, 1}});
        return Put(Name, 1, 1, 1, Value);
    }
    TWorkbookBuilder& Put(const char* Name, int Area, int Row, int Column, const TOrvCellValue& Value)
    {
        const TOrvCellArea area = FAreas.value(QString::fromLatin1(Name)).value(Area - 1);
        FBook.SetCell(FSheet, area.FirstRow + Row - 1, area.FirstColumn + Column - 1, Value);
        return *this;
    }

    // Makes the translator open a copy of this workbook whatever the file name.
    void InstallIn(TOrvPmeExcelTranslator& X) const
    {
        X.SetWorkbookOpener([book = FBook](const QString&) {
            return std::unique_ptr<IOrvWorkbook>(std::make_unique<TOrvMemoryWorkbook>(book));
        });
    }

private:
    TOrvMemoryWorkbook FBook;
    int FSheet = 0;
    int FNextRow = 0;
    QHash<QString, QList<TOrvCellArea>> FAreas;
};

inline TOrvCellValue Num(double Value)
{
    return TOrvCellValue::FromNumber(Value);
}
inline TOrvCellValue Txt(const char* Value)
{
    return TOrvCellValue::FromText(QString::fromUtf8(Value));
}
inline TOrvCellValue Yes()
{
    return TOrvCellValue::FromBoolean(true);
}
