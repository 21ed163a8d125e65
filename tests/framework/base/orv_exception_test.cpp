/*
 * Checks the messages of the exception types and the guard that wraps work on outside data.
 * GuardOutsideData runs a callable and hands back its result; a standard exception thrown inside
 * comes out as an EOrvException whose French text starts with the given action.
 */
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

TEST(EOrvException, NoCaseMessageKeepsStoredLineBreaks)
{
    const ENoCaseForValue error(15, QStringLiteral("Class function TOrvZqProjectTypes.TypeFromXML"));
    // The doubled backslashes are deliberate: the message holds a backslash and the letter n, not
    // a line break.
    EXPECT_EQ(error.Message(), QStringLiteral("Aucun cas de prévu pour la valeur : 15\\n\\nProcédure : "
                                              "Class function TOrvZqProjectTypes.TypeFromXML"));
    EXPECT_STREQ(error.what(), error.Message().toUtf8().constData());
}

TEST(GuardOutsideData, StandardExceptionsComeOutWithAFrenchMessage)
{
    const QString action = QStringLiteral("La lecture du fichier « a.xml »");
    struct TCase
    {
        std::function<void()> Raise;
        QString Message;
    };
    // An exception that is already an EOrvException, such as EFOpenError, keeps its own message
    // without the action in front.
    const TCase cases[] = {
        {[] { throw std::bad_alloc(); }, action + QStringLiteral(" a échoué : mémoire insuffisante.")},
        {[] { throw std::length_error("vector"); },
         action + QStringLiteral(" a échoué : erreur inattendue (vector).")},
        {[] { throw EFOpenError(QStringLiteral("a.xml"), QStringLiteral("absent")); },
         EFOpenError(QStringLiteral("a.xml"), QStringLiteral("absent")).Message()},
    };
    for (const TCase& c : cases) {
        try {
            GuardOutsideData(action, c.Raise);
            // Without this line a guard that swallowed the exception would pass unnoticed.
            ADD_FAILURE() << "nothing raised";
        } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    EXPECT_EQ(GuardOutsideData(action, [] { return 7; }), 7);
}
