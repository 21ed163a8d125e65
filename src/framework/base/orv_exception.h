#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Base of every exception the program raises: it carries the French message
// that the user will read, as it stands.
class EOrvException : public std::exception
{
public:
    explicit EOrvException(QString message);

    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override;

private:
    QString FMessage;
    QByteArray FUtf8;
};

// "Aucun cas de prévu pour la valeur : %d\n\nProcédure : %s": the error of a
// value that a table or a case analysis does not know.
class ENoCaseForValue : public EOrvException
{
public:
    ENoCaseForValue(qint64 value, const QString& procedure);
};

// A text that does not hold the value it should (a GUID, a number...).
class EConvertError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// A file that cannot be opened, read, created or written; the message names
// the file and the system's reason.
class EFileError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

class EFOpenError : public EFileError
{
public:
    EFOpenError(const QString& fileName, const QString& reason);
};

class EFCreateError : public EFileError
{
public:
    EFCreateError(const QString& fileName, const QString& reason);
};
