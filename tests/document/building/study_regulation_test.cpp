#include "document/building/vocation.h"

#include <gtest/gtest.h>

// The study's plant regulation is the bit set, read in the earlier layout
// for an old file.
TEST(StudyRegulationTest, PlantRegulationOfTheStudyReadsItsBits)
{
    for (const auto& [version, bits] : {std::pair{"2.1", 33}, std::pair{"-1", 129}}) {
        TXMLDocument document;
        document.LoadFromBytes(
            QStringLiteral("<Root><Version>%1</Version><VocationItem><Etude>"
                           "<RegulationChaudiereAjustementTempExt><Value>33</Value>"
                           "</RegulationChaudiereAjustementTempExt></Etude></VocationItem></Root>")
                .arg(QLatin1String(version))
                .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TXMLEC_Plant_Regulation* regulation =
            root->VocationItem()[0]->Get_Etude()->Get_RegulationChaudiereAjustementTempExt();
        EXPECT_EQ(regulation->GetBits(), bits) << version;
    }
}
