/*
 * Translates schedule codes to list numbers and back with two constant tables. Reading a code
 * needs only the first table, while writing one tries the zone-dependent table first and then the
 * general one. Either direction throws when nothing matches.
 */
#include "document/core/dovra_schedule_codes.h"

#include "framework/base/orv_exception.h"

#include <QStringView>

namespace
{

struct TScheduleCode
{
    QStringView Code;
    int Number;
};

// The numbers that several codes share are written back by zone, below.
constexpr TScheduleCode kScheduleCodes[] = {
    {u"A1", 4201}, {u"A5", 4201}, {u"A2", 4202}, {u"B1", 4203}, {u"C1", 4204}, {u"D1", 4205},
    {u"D3", 4205}, {u"D2", 4205}, {u"F1", 4206}, {u"G1", 4207}, {u"H1", 4208}, {u"J1", 4209},
    {u"K1", 4210}, {u"A3", 4211}, {u"A4", 4211}, {u"C3", 4212}, {u"F2", 4213}, {u"G2", 4214},
    {u"C2", 4215}, {u"D4", 4216}, {u"J2", 4217}, {u"C4", 4218}, {u"G3", 4219},
};

struct TZoneScheduleCode
{
    int Number;
    QStringView InCategory24;
    QStringView Elsewhere;
};

constexpr TZoneScheduleCode kZoneScheduleCodes[] = {
    {4201, u"A5", u"A1"},
    {4205, u"D1", u"D3"},
    {4211, u"A4", u"A3"},
    {4216, u"D2", u"D4"},
};

}  // namespace

int DovraScheduleCodeToNumber(const QString& Code)
{
    for (const TScheduleCode& entry : kScheduleCodes)
        if (QStringView(Code).compare(entry.Code, Qt::CaseInsensitive) == 0)
            return entry.Number;
    throw EOrvException(QStringLiteral("Horaire inconnu pour le Dovra : ") + Code);
}

QString DovraScheduleNumberToCode(int ZoneContainerIndex, int Number)
{
    // Must run before the general table, whose first match would ignore the zone: 4201 would give
    // A1 everywhere.
    for (const TZoneScheduleCode& entry : kZoneScheduleCodes)
        if (entry.Number == Number)
            return (ZoneContainerIndex / 1000 == 24 ? entry.InCategory24 : entry.Elsewhere).toString();
    for (const TScheduleCode& entry : kScheduleCodes)
        if (entry.Number == Number)
            return entry.Code.toString();
    throw EOrvException(QStringLiteral("horaire Dovra  #") + QString::number(Number) +
                        QStringLiteral(" invalide"));
}
