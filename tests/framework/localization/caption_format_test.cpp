/*
 * Checks that the captions code fills with arguments and the markers in their texts agree in both
 * directions, and that markers are counted and filled by matching rules.
 */
#include "framework/localization/caption_format.h"

#include "framework/localization/velta_localizer.h"

#include <QSet>

#include <gtest/gtest.h>

namespace
{

TEST(CaptionFormat, EveryCaptionUsedWithArgumentsHasAsManyMarkers)
{
    // Holds record addresses, so two captions with the same text stay distinct.
    QSet<const TResStringRec*> declared;
    for (const TCaptionFormatUse& use : CaptionFormatUses()) {
        EXPECT_EQ(CaptionMarkerCount(use.Rec->Text), use.Arguments) << use.Rec->Text.toString().toStdString();
        EXPECT_FALSE(declared.contains(use.Rec)) << use.Rec->Text.toString().toStdString();
        declared.insert(use.Rec);
    }
    // The other way round: a caption whose text holds markers is one that
    // code fills, so it is declared.
    int withMarkers = 0;
    for (const TCaptionTableRow& row : CaptionTable()) {
        if (CaptionMarkerCount(row.Rec->Text) == 0)
            continue;
        ++withMarkers;
        EXPECT_TRUE(declared.contains(row.Rec)) << row.Name.toString().toStdString();
    }
    // The fixed total has to be changed along with the table whenever a caption with markers is
    // added or removed.
    EXPECT_EQ(withMarkers, 33);
}

TEST(CaptionFormat, MarkersAreCountedAndFilledInOrder)
{
    // A percent sign followed by a space is plain text, and "%%" gives one sign. The fifth row has
    // four markers for three arguments: A, B and C fill the first three, without the padding of
    // "%-8s", and the fourth stays as written.
    const struct
    {
        const char* Text;
        int Markers;
        const char* Filled;  // with "A", "B", "C"
    } cases[] = {
        {"du %s au %s", 2, "du A au B"},
        {"Aide sur : %s    ==> %s", 2, "Aide sur : A    ==> B"},
        {"100 %% sûr", 0, "100 % sûr"},
        {"%", 0, "%"},
        {"%d éléments, %-8s, %0.2f, %1:s", 4, "A éléments, B, C, %1:s"},
        {"[%s]", 1, "[A]"},
        {"50 % de %s", 1, "50 % de A"},
        {"sans marqueur", 0, "sans marqueur"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(CaptionMarkerCount(text), c.Markers) << c.Text;
        EXPECT_EQ(FormatCaptionText(text, {"A", "B", "C"}).toStdString(), c.Filled) << c.Text;
    }
}

TEST(CaptionFormat, FillsACaptionInTheCurrentLanguage)
{
    EXPECT_EQ(FormatCaption(fcFmtDuStrAuStr, "1er mars", QStringLiteral("4 avril")).toStdString(),
              "du 1er mars au 4 avril");
    EXPECT_EQ(FormatCaption(fcNumRoDeMessageInconnu, 42).toStdString(), "Numéro de message inconnu : 42");
    // Drops the shared localizer so that nothing from this test reaches later ones.
    ResetVeltaLocalizer();
}

}  // namespace
