#pragma once

#include <QString>
#include <QUuid>

// GUID helpers; the text form is the one stored in files and used in folder
// names: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case, 38 characters.
class TKestoGUID
{
public:
    TKestoGUID() = delete;

    static QUuid NewGuid();
    static QUuid EmptyGuid();
    static bool IsEmptyGuid(const QUuid& guid);
    static QString ToString(const QUuid& guid);
    static QString ToQuotedString(const QUuid& guid);  // the text between single quotes
    // Reads the text form (hexadecimal digits of either case); any other text
    // raises EConvertError.
    static QUuid FromString(const QString& value);
    static bool EqualGuids(const QUuid& guid1, const QUuid& guid2);
};
