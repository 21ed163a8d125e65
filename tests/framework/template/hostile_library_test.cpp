// Libraries come from files a user may be sent: an expansion that would
// never end or fill the memory stops with a French error naming its
// section, and adds nothing to the output.
#include "framework/template/input_file.h"

#include <gtest/gtest.h>

namespace
{

QString HostileLibrary(const char* name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/hostile/") + QString::fromLatin1(name);
}

TEST(HostileLibrary, AnExpansionPastItsBudgetStopsAndWritesNothing)
{
    struct TCase
    {
        const char* Library;  // each section loads the next one twice
        const char* Section;
        TExpansionBudget Budget;
        QString Error;
    };
    const TCase cases[] = {
        {"library_loads_twice.txt",
         "S0",
         {.MaxCharacters = 1LL << 40, .MaxSteps = 100'000},
         QStringLiteral(
             "L'expansion de la section « S0 » est arrêtée : elle dépasse la limite de 100000 balises "
             "traitées (des sections se chargent-elles les unes les autres en boucle ?). Rien n'est "
             "écrit.")},
        {"library_wide_leaf.txt",
         "L0",
         {.MaxCharacters = 1'000'000, .MaxSteps = 1LL << 40},
         QStringLiteral("L'expansion de la section « L0 » est arrêtée : elle dépasse la limite de 1000000 "
                        "caractères lus et produits (des sections se chargent-elles les unes les autres en "
                        "boucle ?). Rien n'est écrit.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Library);
        TOrvCustomInputFile file(HostileLibrary(c.Library));
        file.SetExpansionBudget(c.Budget);
        file.ListInput.Add(QStringLiteral("before"));
        try {
            file.AddSection(QString::fromLatin1(c.Section), false);
            ADD_FAILURE() << "no error";
        } catch (const ETemplateExpansionError& e) {
            EXPECT_EQ(e.Message(), c.Error);
        }
        EXPECT_EQ(file.ListInput.Lines(), QStringList{QStringLiteral("before")});
        // The next expansion has its whole budget again.
        file.AddSection(QStringLiteral("S41"), false);
        EXPECT_EQ(file.ListInput.Lines(), QStringList({QStringLiteral("before"), QStringLiteral("x")}));
    }
}

}  // namespace
