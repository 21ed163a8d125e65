/*
 * Checks the text and the pictures that ribbon buttons show. Captions go through a table of inputs
 * and expected results, and an icon with an unknown theme name is rendered and searched for opaque
 * pixels.
 */
#include "ui/shell/ribbon_look.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace
{

TEST(RibbonLookTest, TrailingDotsBecomeOneEllipsisAndLargeCaptionsTakeTwoLines)
{
    struct Case
    {
        const char* Caption;
        bool Large;
        const char* Shown;
    };
    // A space before the dots goes with them, and four dots shrink like three. Large captions
    // break at a space, the last one in "Créer demande d'appui", but a space alone is not enough:
    // "À propos…" stays on one line.
    const Case cases[] = {
        {"Créer demande d'appui....", false, "Créer demande d'appui…"},
        {"Ouvrir...", false, "Ouvrir…"},
        {"Importer chiffrier Excel ...", false, "Importer chiffrier Excel…"},
        {"Enregistrer", false, "Enregistrer"},
        {"Rapport-synthèse", true, "Rapport-synthèse"},
        {"Créer demande d'appui....", true, "Créer demande\nd'appui…"},
        {"Guide méthodologique", true, "Guide\nméthodologique"},
        {"Calculatrice", true, "Calculatrice"},
        {"À propos...", true, "À propos…"},
        {"Mode Analyse", true, "Mode\nAnalyse"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RibbonCaption(QString::fromUtf8(c.Caption), c.Large), QString::fromUtf8(c.Shown))
            << c.Caption;
}

TEST(RibbonLookTest, ANameNoThemeHasGetsADrawnPictureAtBothSizes)
{
    const QIcon icon = RibbonIcon(QStringLiteral("orvipr-no-such-icon"), QStringLiteral("Fermer"));
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32}) {
        const QImage picture = icon.pixmap(size, size).toImage();
        // QIcon may return a smaller pixmap than requested, so the size is checked before the
        // pixels.
        ASSERT_EQ(picture.width(), size);
        // Drawn, not blank: the page's outline is opaque somewhere.
        bool opaque = false;
        for (int y = 0; y < size && !opaque; ++y)
            for (int x = 0; x < size && !opaque; ++x)
                opaque = qAlpha(picture.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque) << size;
    }
}

}  // namespace
