#pragma once

#include "models/modules/base/workbook.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The file readers behind OpenWorkbook; outside files are untrusted, so
// every size they read is bounded by these limits.
namespace detail
{

inline constexpr qint64 WorkbookMaxFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 WorkbookMaxPartBytes = 64LL * 1024 * 1024;
// All the parts of one archive together, once inflated.
inline constexpr qint64 WorkbookMaxTotalBytes = 256LL * 1024 * 1024;
inline constexpr qsizetype WorkbookMaxCells = 2000000;
inline constexpr qsizetype WorkbookMaxStrings = 2000000;
inline constexpr int WorkbookMaxSheets = 4096;
inline constexpr int WorkbookMaxNames = 65536;

// Raises EOrvException: "Le classeur « file » ne peut pas être lu : reason".
[[noreturn]] void ThrowWorkbookError(const QString& FileName, const QString& Reason);

// Adds a cell, refusing a workbook past WorkbookMaxCells.
void AddWorkbookCell(TOrvMemoryWorkbook& Book, const QString& FileName, int Sheet, int Row, int Column,
                     const TOrvCellValue& Value);

std::unique_ptr<TOrvMemoryWorkbook> ReadXlsxWorkbook(const QString& FileName);
std::unique_ptr<TOrvMemoryWorkbook> ReadXlsWorkbook(const QString& FileName);

}  // namespace detail
