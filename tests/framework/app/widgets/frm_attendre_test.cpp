/*
 * Puts the wait window up over a real parent widget and takes it down again, then checks that an
 * existing window follows a change of language.
 */
#include "framework/app/widgets/frm_attendre.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(FrmAttendre, CoversItsParentWhileShown)
{
    TVeltaLocalizer localizer;
    QWidget parent;
    parent.setGeometry(100, 50, 739, 485);
    parent.show();
    TfrmAttendre wait(localizer);

    wait.DisplayStart(&parent);
    EXPECT_TRUE(wait.isVisible());
    EXPECT_FALSE(parent.isEnabled());
    // Centred on the parent: 100 + (739 - 339) / 2 = 300 across, and 50 + (485 - 84) / 2 = 250
    // down with the half pixel dropped.
    EXPECT_EQ(wait.pos(), QPoint(300, 250));
    EXPECT_EQ(wait.size(), QSize(339, 84));
    EXPECT_EQ(wait.windowTitle(), "Traitement en cours");
    EXPECT_EQ(wait.Label().text(), "Un instant s.v.p...");

    wait.DisplayEnd();
    EXPECT_FALSE(wait.isVisible());
    EXPECT_TRUE(parent.isEnabled());
}

TEST(FrmAttendre, CaptionsFollowTheLocalizer)
{
    TVeltaLocalizer localizer;
    TfrmAttendre wait(localizer);
    localizer.SetLangue(TKestoLangue::klEN);
    localizer.SetRessString(TKestoLangue::klEN, STRTraitementEnCours, QStringLiteral("Processing"));
    localizer.SetRessString(TKestoLangue::klEN, QStringLiteral("STRUnInstant"), QStringLiteral("One moment please..."));
    localizer.NotifyListener();
    EXPECT_EQ(wait.windowTitle(), "Processing");
    EXPECT_EQ(wait.Label().text(), "One moment please...");
}
