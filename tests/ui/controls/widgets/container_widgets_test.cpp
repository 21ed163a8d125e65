/*
 * Checks how far an option set on a container travels into the widgets it holds. A page control
 * hands its option to fields on its sheets and in frames there, while a panel only disables itself
 * and lets Qt block its children. GetControlOptionByAncestors tells the two apart: it changes when
 * an option is handed down and stays coUndefined when a parent merely blocks input. Tab drawing,
 * image numbering, buttons and bevels are checked on the same kind of shown form.
 */
#include "ui/controls/widgets/container_widgets.h"

#include "ui/controls/control_fixture.h"
#include "ui/controls/widgets/value_widgets.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class ContainerWidgetsTest : public TwoBuildingsTest
{
protected:
    ContainerWidgetsTest()
    {
        form.resize(400, 300);
        form.show();
    }
    QWidget form;
};

TEST_F(ContainerWidgetsTest, AFrozenPageControlFreezesFieldsOnSheetsAndInFrames)
{
    auto* pages = new TOrvPageControl(&form);
    auto* first = new QWidget;
    auto* onSheet = new TOrvSpinEdit(first);
    auto* frame = new TOrvFrame(first);
    auto* inFrame = new TOrvCheckBox(QStringLiteral("Oui"), frame);
    // A plain widget is neither a sheet nor a frame, so the hand-down stops here and tooDeep keeps
    // coUndefined.
    auto* deeper = new QWidget(first);
    auto* tooDeep = new TOrvSpinEdit(deeper);
    pages->addTab(first, QStringLiteral("Un"));
    pages->addTab(new QWidget, QStringLiteral("Deux"));

    pages->SetControlOptionFreezed(true);
    // The freeze lands on the fields, not on the page control, so the user can still change sheets
    // and read them.
    EXPECT_TRUE(pages->isEnabled());
    EXPECT_TRUE(pages->tabBar()->isEnabled());
    EXPECT_TRUE(onSheet->isReadOnly());
    EXPECT_EQ(inFrame->GetControlOptionByAncestors(), coFreezed);
    EXPECT_FALSE(inFrame->isEnabled());
    EXPECT_EQ(tooDeep->GetControlOptionByAncestors(), coUndefined);
    pages->setCurrentIndex(1);
    EXPECT_EQ(pages->currentIndex(), 1);

    pages->SetControlOptions({coNotUsed});
    EXPECT_TRUE(pages->isEnabled());  // a whole set waits for the next refresh
    // Unlike the freeze, coNotUsed disables the page control itself once it is applied, and the
    // field on the sheet receives coNotUsed as well.
    pages->UpdateVisual();
    EXPECT_FALSE(pages->isEnabled());
    EXPECT_EQ(onSheet->GetControlOptionByAncestors(), coNotUsed);
}

TEST_F(ContainerWidgetsTest, TheActiveTabCarriesTheGreenBar)
{
    auto* pages = new TOrvPageControl(&form);
    pages->addTab(new QWidget, QStringLiteral("Premier"));
    pages->addTab(new QWidget, QStringLiteral("Second"));
    pages->resize(300, 200);
    pages->show();
    const QImage image = pages->tabBar()->grab().toImage();
    // Counts exact matches of one green, each true comparison adding 1. The loops also stop at the
    // image edge, since pixelColor needs a position inside the image.
    auto greenIn = [&image](const QRect& Rect) {
        int count = 0;
        for (int y = Rect.top(); y <= Rect.bottom() && y < image.height(); ++y)
            for (int x = Rect.left(); x <= Rect.right() && x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0, 128, 0);
        return count;
    };
    // The first tab added becomes the current one. A lower bound leaves the size of the bar free,
    // but the other tab must not have a single green pixel.
    EXPECT_GT(greenIn(pages->tabBar()->tabRect(0)), 20);
    EXPECT_EQ(greenIn(pages->tabBar()->tabRect(1)), 0);
}

TEST_F(ContainerWidgetsTest, RefreshImagesSkipsHiddenTabs)
{
    auto* pages = new TOrvPageControl(&form);
    for (const char* caption : {"Un", "Deux", "Trois"})
        pages->addTab(new QWidget, QString::fromLatin1(caption));
    pages->SetPageImageIndex(1, 9);
    pages->setTabVisible(1, false);
    pages->SetBaseImageIndex(3);
    // Numbers start at the base and are used up by visible tabs only: tab 0 gets 3, tab 2 gets 4,
    // and hidden tab 1 keeps its 9. VisiblePage counts the same way from zero, so visible page 1
    // is tab 2.
    pages->RefreshImages();
    EXPECT_EQ(pages->PageImageIndex(0), 3);
    EXPECT_EQ(pages->PageImageIndex(1), 9);
    EXPECT_EQ(pages->PageImageIndex(2), 4);
    EXPECT_EQ(pages->VisiblePage(1), 2);
}

TEST_F(ContainerWidgetsTest, ANotUsedPanelBlocksInputButLeavesItsFieldsAlone)
{
    auto* panel = new TOrvPanel(&form);
    auto* spin = new TOrvSpinEdit(panel);
    panel->SetControlOptions({coNotUsed});
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(spin->isEnabled());  // blocked by its parent
    EXPECT_EQ(spin->GetControlOptionByAncestors(), coUndefined);
    EXPECT_FALSE(spin->isReadOnly());
    // The expected colour is read from the application palette, because the panel's own palette is
    // what the option changes.
    EXPECT_EQ(panel->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

TEST_F(ContainerWidgetsTest, ButtonsAndBevelsFollowTheirOptions)
{
    auto* button = new TOrvButton(QStringLiteral("OK"), &form);
    auto* picture = new TOrvBitBtn(QStringLiteral("Ajout"), QPixmap(16, 16), &form);
    auto* bevel = new TOrvBevel(&form);
    button->SetControlOptionFreezed(true);
    EXPECT_FALSE(button->isEnabled());
    picture->SetControlOptions({coPrescribed});
    EXPECT_FALSE(picture->isEnabled());
    bevel->SetControlOptions({coHidden});
    EXPECT_FALSE(bevel->isVisible());
}

}  // namespace
