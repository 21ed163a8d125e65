#pragma once

#include "framework/base/format_settings.h"
#include "models/modules/base/pme_library.h"

#include <QString>

#include <gtest/gtest.h>

// The small test library: strings named after their role ("Projet" is
// string 10, "erreur" string 9...), AFKWH 0.10 $/kWh, AFRAT 50 % and 25 %,
// AFMIN 1 000 $, AFMAX 100 000 $, KWHMIN 10 000 kWh. Its compressed-air part:
// PNOM 100 psi, AJSTP 0.005 per psi, base costs M1BASE 1 000 $ to M6BASE
// 6 000 $ (tag n costs n 000 $; M5BASE 100 to 400 $ by orifice), strings
// "Audit d'air" (1) and "AA" (2), the others "Air n", a few with a unit
// ("Air 4=cfm"). Its report sections show spans and style codes, as those
// of report_test_support.h do.
inline QString TestLibraryFile()
{
    return QStringLiteral(ORV_TEST_FIXTURES "/models/module_library.txt");
}

// Loads the test library for the test and empties the library afterwards;
// the user's number settings are pinned to French.
class TModuleLibraryTest : public testing::Test
{
protected:
    TModuleLibraryTest() { PmeLibrary().InitLib(TestLibraryFile()); }
    ~TModuleLibraryTest() override { PmeLibrary().Clear(); }

    TUserFormatSettingsScope FrenchNumbers{FrenchUserFormatSettings()};
};

inline TStringList Lines(const char* text)
{
    TStringList lines;
    lines.SetText(QString::fromUtf8(text));
    return lines;
}
