#include "framework/base/kesto_guid.h"

#include "framework/base/orv_exception.h"

#include <QRegularExpression>

QUuid TKestoGUID::NewGuid()
{
    return QUuid::createUuid();
}

QUuid TKestoGUID::EmptyGuid()
{
    return QUuid();
}

bool TKestoGUID::IsEmptyGuid(const QUuid& guid)
{
    return guid.isNull();
}

QString TKestoGUID::ToString(const QUuid& guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

QString TKestoGUID::ToQuotedString(const QUuid& guid)
{
    // The text form holds no quote, so there is none to double.
    return u'\'' + ToString(guid) + u'\'';
}

QUuid TKestoGUID::FromString(const QString& value)
{
    // QUuid also takes texts without braces; files only ever hold the
    // braced form, and anything else is a damaged value.
    static const QRegularExpression shape(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    if (!shape.match(value).hasMatch())
        throw EConvertError(QStringLiteral("'%1' n'est pas un GUID valide").arg(value));
    return QUuid::fromString(value);
}

bool TKestoGUID::EqualGuids(const QUuid& guid1, const QUuid& guid2)
{
    return guid1 == guid2;
}
