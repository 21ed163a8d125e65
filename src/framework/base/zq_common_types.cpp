/*
 * Translates project types between enum value, stored integer and French label through one
 * constant table, and keeps a set of lock types as bits of one unsigned. A table lookup is a
 * linear scan that throws ENoCaseForValue when no row matches.
 */
#include "framework/base/zq_common_types.h"

#include "framework/base/orv_exception.h"

#include <array>

namespace
{

using TZqType = TOrvZqProjectTypes::TType;

struct TTypeRow
{
    TZqType Type;
    int Stored;
    const char16_t* Text;
};

// TypeToXML hands out the Stored numbers and TypeFromXML looks them up, so changing one makes
// values already saved with it unknown or read as another type. A new enum value needs a row here
// and a larger array size.
constexpr std::array<TTypeRow, 11> TypeRows{{
    {TZqType::zqptUndefined, 0, u"Non défini"},
    {TZqType::zqptRefrigeration, 10, u"Réfrigération"},
    {TZqType::zqptLighting, 20, u"Éclairage"},
    {TZqType::zqptAirCompression, 30, u"Compression d'air"},
    {TZqType::zqptPumpEFV, 40, u"Pompage - EFV"},
    {TZqType::zqptPumpFIX, 50, u"Pompage - FIX"},
    {TZqType::zqptPumpVAR, 60, u"Pompage - VAR"},
    {TZqType::zqptVentilationEFV, 70, u"Ventilation - EFV"},
    {TZqType::zqptVentilationFIX, 80, u"Ventilation - FIX"},
    {TZqType::zqptPower_Tool, 90, u"Outil - Puissance"},
    {TZqType::zqtpOther, 1000, u"Autre"},
}};

// The procedure text serves only to name the caller in the exception.
const TTypeRow& RowOf(TZqType type, const char* procedure)
{
    for (const TTypeRow& row : TypeRows)
        if (row.Type == type)
            return row;
    throw ENoCaseForValue(static_cast<int>(type), QString::fromLatin1(procedure));
}

}  // namespace

QString TOrvZqProjectTypes::TypeAsText(TType TypeOf)
{
    return QString::fromUtf16(RowOf(TypeOf, "Class function TOrvZqProjectTypes.TypeAsText").Text);
}

TOrvZqProjectTypes::TType TOrvZqProjectTypes::TypeFromXML(int Typeof)
{
    for (const TTypeRow& row : TypeRows)
        if (row.Stored == Typeof)
            return row.Type;
    throw ENoCaseForValue(Typeof, QStringLiteral("Class function TOrvZqProjectTypes.TypeFromXML"));
}

int TOrvZqProjectTypes::TypeToXML(TType Typeof)
{
    return RowOf(Typeof, "Class function TOrvZqProjectTypes.TypeToXML").Stored;
}

TOrvLockTypes::TTypes::TTypes(std::initializer_list<TType> types)
{
    for (TType type : types)
        Include(type);
}

TOrvLockTypes::TTypes TOrvLockTypes::TTypes::All()
{
    return {TType::ltTechnical, TType::ltAdministrative, TType::ltFinancial};
}

bool TOrvLockTypes::TTypes::Contains(TType type) const
{
    return (FBits & Bit(type)) != 0;
}

void TOrvLockTypes::TTypes::Include(TType type)
{
    FBits |= Bit(type);
}

void TOrvLockTypes::TTypes::Exclude(TType type)
{
    // Clearing a bit that is not set changes nothing; from all three types, 7, excluding
    // ltAdministrative, bit 2, leaves 5.
    FBits &= ~Bit(type);
}
