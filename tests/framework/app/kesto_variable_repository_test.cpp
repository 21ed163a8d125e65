/*
 * Checks that the variable store finds names in either letter case and lists them sorted.
 */
#include "framework/app/kesto_variable_repository.h"

#include <gtest/gtest.h>

TEST(KestoVariableRepository, NamesIgnoreCaseAndStaySorted)
{
    TKestoVariableRepository variables;
    variables.SetValue(QStringLiteral("Zone"), 3);
    variables.SetValue(QStringLiteral("alpha"), QStringLiteral("a"));
    // Replaces the value stored under "Zone" but keeps that first spelling, as the list of names
    // below shows.
    variables.SetValue(QStringLiteral("ZONE"), 4);
    EXPECT_EQ(variables.Value(QStringLiteral("zone")).toInt(), 4);
    EXPECT_EQ(variables.Names(), QStringList({QStringLiteral("alpha"), QStringLiteral("Zone")}));
    EXPECT_EQ(variables.Value(QStringLiteral("none"), 9).toInt(), 9);
    variables.Remove(QStringLiteral("ALPHA"));
    EXPECT_FALSE(variables.Contains(QStringLiteral("alpha")));
}
