#include "document/building/study_record.h"

#include "document/building/vocation.h"
#include "document/core/programme_blocks.h"

bool TXMLEtudeContainer::IsDHWElectric()
{
    return Get_DHWEnergy()->ValueAsInteger(0) == 1001;
}

bool TXMLEtudeContainer::SetDefaultDHWEfficiency()
{
    // The default efficiency comes with the study defaults.
    return true;
}

bool TXMLEtudeContainer::MeetsAreaAndSavingsThresholds()
{
    auto* building = dynamic_cast<TXMLVocation*>(ParentNode());
    const double area = building && building->CalculationMode() == 1 ? building->ZonesTotalArea()
                                                                     : Get_TotalArea()->Get_ValueDouble();
    if (area * 0.09290304 < 2000)
        return false;
    return Get_NetEnergySavings()->Get_ValueDouble() >= 60000;
}

int TXMLEtudeContainer::GetChecksum()
{
    qint32 sum = 0;
    for (const QChar unit : XmlText())
        if (__builtin_add_overflow(sum, static_cast<qint32>(unit.unicode()), &sum))
            throw EIntOverflow();
    while (sum > 1000000)
        sum = sum / 1000000 + sum % 1000000;
    return sum;
}
