/*
 * Sets screen cursors through the desktop object and compares them with Qt's application-wide
 * override cursor.
 */
#include "framework/app/widgets/qt_desktop.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(QtDesktop, ScreenCursorIsTheOverrideCursor)
{
    TQtDesktop desktop;
    desktop.SetScreenCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(desktop.ScreenCursor(), crHourGlass);

    desktop.SetScreenCursor(crArrow);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // Qt stacks override cursors, so the null below shows that neither earlier cursor is left on
    // the stack.
    desktop.SetScreenCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);
}
