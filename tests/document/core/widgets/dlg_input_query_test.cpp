/*
 * Checks that the input dialog opens with its value filled in, selected and capped at 35
 * characters, and that an image picked from a list by number reaches a label.
 */
#include "document/core/widgets/dlg_input_query.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(DlgInputQueryTest, StartsWithTheValueSelectedAndLimited)
{
    TOrvInputQuery query;
    query.Caption = QStringLiteral("Nom");
    query.Prompt = QStringLiteral("Nouveau nom :");
    query.Value = QStringLiteral("Zone 1");
    query.OkCaption = QStringLiteral("OK");
    query.CancelCaption = QStringLiteral("Annuler");
    TdlgInputQuery dialog(query);
    EXPECT_EQ(dialog.windowTitle(), "Nom");
    EXPECT_EQ(dialog.Text(), "Zone 1");
    EXPECT_EQ(dialog.Edit()->selectedText(), "Zone 1");
    EXPECT_EQ(dialog.Edit()->maxLength(), 35);
    // Text set by code is cut as well: 40 characters go in and 35 remain.
    dialog.Edit()->setText(QString(40, u'x'));
    EXPECT_EQ(dialog.Text().size(), 35);
}

TEST(DlgInputQueryTest, AssignImageFromList)
{
    QPixmap red(4, 4);
    red.fill(Qt::red);
    QPixmap blue(2, 2);
    blue.fill(Qt::blue);
    QLabel label;
    AssignImageFromList({red, blue}, &label, 1);
    EXPECT_EQ(label.pixmap().size(), QSize(2, 2));
    // Index 2 is one past the end of a list of two; the label must still show a 2x2 image.
    AssignImageFromList({red, blue}, &label, 2);
    EXPECT_EQ(label.pixmap().size(), QSize(2, 2));
}
