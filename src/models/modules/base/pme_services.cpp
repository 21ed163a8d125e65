#include "models/modules/base/pme_services.h"

namespace
{

IOrvPmeApplicationServices* gServices = nullptr;

}  // namespace

void ApplyHintParameters(TOrvPmeHint& Hint, const QStringList& Parameters)
{
    for (const QString& parameter : Parameters) {
        const qsizetype separator = parameter.indexOf(u'=');
        if (separator < 0)
            continue;
        const QString placeholder = u'[' + parameter.left(separator) + u']';
        const QString value = parameter.mid(separator + 1);
        for (QString* text : {&Hint.Title, &Hint.Text, &Hint.EnglishTitle, &Hint.EnglishText})
            text->replace(placeholder, value, Qt::CaseInsensitive);
    }
}

IOrvPmeApplicationServices* PmeApplicationServices()
{
    return gServices;
}

void SetPmeApplicationServices(IOrvPmeApplicationServices* Services)
{
    gServices = Services;
}
