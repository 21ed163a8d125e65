/*
 * Checks the tables that tie project types to their stored integers and French texts, and the set
 * type for locked parts. Known types are converted in both directions, and values outside the
 * tables must raise ENoCaseForValue with a message naming the value and the procedure. The set is
 * taken from empty to full and back by including and excluding members.
 */
#include "framework/base/zq_common_types.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

using TType = TOrvZqProjectTypes::TType;

TEST(TOrvZqProjectTypes, TextsAndStoredIntegers)
{
    struct Case
    {
        TType type;
        int stored;
        const char16_t* text;
    };
    // The stored integer is not the ordinal: zqtpOther has ordinal 10 but is stored as 1000, while
    // a stored 10 means zqptRefrigeration. Passing one for the other would silently change the
    // type.
    const Case cases[] = {
        {TType::zqptUndefined, 0, u"Non défini"},
        {TType::zqptRefrigeration, 10, u"Réfrigération"},
        {TType::zqptLighting, 20, u"Éclairage"},
        {TType::zqptAirCompression, 30, u"Compression d'air"},
        {TType::zqptPumpEFV, 40, u"Pompage - EFV"},
        {TType::zqptPumpFIX, 50, u"Pompage - FIX"},
        {TType::zqptPumpVAR, 60, u"Pompage - VAR"},
        {TType::zqptVentilationEFV, 70, u"Ventilation - EFV"},
        {TType::zqptVentilationFIX, 80, u"Ventilation - FIX"},
        {TType::zqptPower_Tool, 90, u"Outil - Puissance"},
        {TType::zqtpOther, 1000, u"Autre"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TOrvZqProjectTypes::TypeToXML(c.type), c.stored);
        EXPECT_EQ(TOrvZqProjectTypes::TypeFromXML(c.stored), c.type) << c.stored;
        EXPECT_EQ(TOrvZqProjectTypes::TypeAsText(c.type), QString::fromUtf16(c.text));
    }
    // The ordinals are stored elsewhere: the misspelt last kind stays last.
    EXPECT_EQ(static_cast<int>(TType::zqtpOther), 10);
}

TEST(TOrvZqProjectTypes, UnknownValuesRaiseTheNoCaseError)
{
    try {
        // 15 lies between two stored values, and is refused rather than matched to a neighbour.
        TOrvZqProjectTypes::TypeFromXML(15);
        FAIL() << "15 is no stored type";
    } catch (const ENoCaseForValue& error) {
        // The doubled backslashes make the message hold a backslash and the letter n, not a line
        // break.
        EXPECT_EQ(error.Message(), QStringLiteral("Aucun cas de prévu pour la valeur : 15\\n\\nProcédure : "
                                                  "Class function TOrvZqProjectTypes.TypeFromXML"));
    }

    const auto outside = static_cast<TType>(42);
    struct Case
    {
        const char* procedure;
        // Lambdas without captures convert to plain function pointers, so one loop can run both
        // procedures.
        void (*call)(TType);
    };
    const Case cases[] = {
        {"TypeAsText", [](TType t) { TOrvZqProjectTypes::TypeAsText(t); }},
        {"TypeToXML", [](TType t) { TOrvZqProjectTypes::TypeToXML(t); }},
    };
    for (const Case& c : cases) {
        try {
            c.call(outside);
            // Unlike FAIL above, which leaves the test at once, this records the failure and lets
            // the loop go on to the other procedure.
            ADD_FAILURE() << c.procedure << " accepted a type outside the table";
        } catch (const ENoCaseForValue& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Aucun cas de prévu pour la valeur : 42\\n\\nProcédure : "
                                     "Class function TOrvZqProjectTypes.") +
                          QLatin1String(c.procedure));
        }
    }
}

TEST(TOrvLockTypes, SetOfLockedParts)
{
    using TLock = TOrvLockTypes::TType;
    TOrvLockTypes::TTypes locks;
    EXPECT_TRUE(locks.IsEmpty());

    locks.Include(TLock::ltAdministrative);
    EXPECT_TRUE(locks.Contains(TLock::ltAdministrative));
    EXPECT_FALSE(locks.Contains(TLock::ltTechnical));
    EXPECT_FALSE(locks == TOrvLockTypes::TTypes::All());

    locks.Include(TLock::ltTechnical);
    locks.Include(TLock::ltFinancial);
    // This also ties All() to exactly these three members; a further lock type in All() would make
    // the comparison fail.
    EXPECT_EQ(locks, TOrvLockTypes::TTypes::All());

    locks.Exclude(TLock::ltAdministrative);
    EXPECT_EQ(locks, (TOrvLockTypes::TTypes{TLock::ltTechnical, TLock::ltFinancial}));
    locks.Exclude(TLock::ltTechnical);
    locks.Exclude(TLock::ltFinancial);
    EXPECT_TRUE(locks.IsEmpty());
}
