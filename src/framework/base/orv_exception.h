#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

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

// Runs a reader or writer of data from outside the program (a file a user
// opens or receives). A standard exception (memory exhausted, a size past a
// container's limit) would otherwise end the program: it comes out as
// EOrvException, whose French message begins with `action` ("La lecture du
// fichier « x »"). The framework's own exceptions pass as they are.
// The same with the action's text made only when something fails, for work
// done often (a section expanded thousands of times per file).
template <class A, class F>
requires std::is_invocable_r_v<QString, A>
decltype(auto) GuardOutsideData(A&& action, F&& work)
{
    try {
        return std::forward<F>(work)();
    } catch (const EOrvException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw EOrvException(action() + QStringLiteral(" a échoué : mémoire insuffisante."));
    } catch (const std::exception& e) {
        throw EOrvException(
            action() +
            QStringLiteral(" a échoué : erreur inattendue (%1).").arg(QString::fromLocal8Bit(e.what())));
    }
}

template <class F> decltype(auto) GuardOutsideData(const QString& action, F&& work)
{
    return GuardOutsideData([&action] { return action; }, std::forward<F>(work));
}
