/*
 * Checks that library texts keep their line breaks and that a missing one reads as empty.
 */
#include "document/core/moteur_container.h"

#include <gtest/gtest.h>

TEST(MoteurContainerTest, AbsentLibrariesReadEmptyAndTextsAreKeptWhole)
{
    TXMLDocument document;
    document.LoadFromBytes("<Moteur><VARLIB>[V.SYS0]\nA=1\n</VARLIB></Moteur>");
    auto* moteur = document.DocumentElementAs<TXMLMoteurContainer>(u"Moteur");
    EXPECT_EQ(moteur->Get_RATELIB(), "");
    // The element was not in the loaded text; reading it has added it.
    EXPECT_NE(moteur->FindChildNode(u"RATELIB"), nullptr);
    EXPECT_EQ(moteur->Get_VARLIB(), "[V.SYS0]\nA=1\n");
    moteur->Set_SCHEDULES("S");
    EXPECT_EQ(moteur->Get_SCHEDULES(), "S");
}
