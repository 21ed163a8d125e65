#pragma once

// Readable failure messages for Qt values. Every test file gets this header
// through the compiler's forced include, so that all of them print a QString
// the same way (a printer seen by only some files would break the one-
// definition rule of GoogleTest's printer templates).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << ']';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "QByteArray(" << bytes.toHex(' ').toStdString() << ')';
}
