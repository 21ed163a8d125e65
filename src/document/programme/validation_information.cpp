#include "document/programme/validation_information.h"

#include "framework/base/date_time.h"

bool TXMLValidationInformation::IsValidated()
{
    return Get_Date()->Get_ValueDouble() > NotValidatedDate;
}

QString TXMLValidationInformation::ValidationText()
{
    if (!IsValidated())
        return QStringLiteral("Non vérifié");
    // The date is shown as the French (Canada) short date, whatever the
    // user's own settings.
    return QStringLiteral("Vérifié par %1 (%2)")
        .arg(Get_Name()->Get_Value(),
             FormatDateTime(QStringLiteral("yyyy-mm-dd"), Get_Date()->Get_ValueDouble()));
}

void TXMLValidationInformation::Unvalidate()
{
    Get_Date()->Set_ValueDouble(NotValidatedDate);
}
