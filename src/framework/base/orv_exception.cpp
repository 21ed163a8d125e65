/*
 * Builds the French error messages and keeps each one both as QString and as UTF-8 bytes, so that
 * what() has nothing to convert.
 */
#include "framework/base/orv_exception.h"

// FUtf8 reads the member, not the moved-from parameter; this relies on FMessage being declared
// first.
EOrvException::EOrvException(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

const char* EOrvException::what() const noexcept
{
    return FUtf8.constData();
}

ENoCaseForValue::ENoCaseForValue(qint64 value, const QString& procedure)
    : EOrvException(QStringLiteral("Aucun cas de prévu pour la valeur : %1\\n\\nProcédure : %2")
                        .arg(value)
                        .arg(procedure))
{
}

// Both texts are filled in together, so a "%2" inside the file name stays as it is.
EFOpenError::EFOpenError(const QString& fileName, const QString& reason)
    : EFileError(QStringLiteral("Impossible d'ouvrir le fichier %1. %2").arg(fileName, reason))
{
}

EFCreateError::EFCreateError(const QString& fileName, const QString& reason)
    : EFileError(QStringLiteral("Impossible de créer le fichier %1. %2").arg(fileName, reason))
{
}
