/*
 * Types, pastes and sets options on a numeric field, then compares the text shown with the number
 * stored in the bound element. The two differ by design: the text uses French separators, while
 * the element holds a plain number that is updated during typing. Leaving the field applies the
 * maximum and formats the text again. The last test does without the fixture and covers the
 * measure pictures and the widget that shows them.
 */
#include "ui/controls/widgets/field_widgets.h"

#include "ui/controls/field_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class FieldWidgetsTest : public FrenchFieldsTest
{
protected:
    FieldWidgetsTest()
    {
        form.resize(300, 100);
        number = new TOrvEditNumber(&form, QStringLiteral("surface"));
        other = new QLineEdit(&form);
        other->move(0, 40);
        // With this link type a number typed for Title(0) is written to Title(1) as well, which
        // the typing test relies on.
        number->SetLinkType(TOrvLinkType::ltTotal);
        number->SetDecimals(1);
        number->SetMaxValue(1000);
        number->SetXMLNode(Title(0));
        form.show();
        number->setFocus();
        QApplication::setActiveWindow(&form);
    }

    QWidget form;
    TOrvEditNumber* number = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(FieldWidgetsTest, TypingWritesTheElementAndItsTwinAndLeavingReformats)
{
    number->selectAll();
    // The typed dot becomes the decimal comma: the text reads 12,5 and both elements receive 12.5.
    QTest::keyClicks(number, QStringLiteral("12.5"));
    EXPECT_EQ(number->text(), "12,5");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12.5);
    EXPECT_EQ(Title(1)->Get_ValueDouble(), 12.5);

    QTest::keyClicks(number, QStringLiteral("x,"));  // refused: a letter, a second separator
    EXPECT_EQ(number->BeepCount(), 2);
    number->selectAll();
    // 2000 is above the maximum of 1000. After the field loses focus both the element and the text
    // hold 1000, shown with a no-break space between thousands and one decimal.
    QTest::keyClicks(number, QStringLiteral("2000"));
    other->setFocus();
    number->clearFocus();
    EXPECT_EQ(number->text(), "1\u00A0000,0");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 1000);
}

TEST_F(FieldWidgetsTest, APasteIsTakenOnlyWhenItIsANumber)
{
    number->selectAll();
    // A paste is judged as a whole: the leading 12 is not kept, one beep sounds, and the selected
    // text stays in place.
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QTest::keySequence(number, QKeySequence::Paste);
    EXPECT_EQ(number->BeepCount(), 1);
    EXPECT_EQ(number->text(), "0,0");
    number->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12,5"));
    QTest::keySequence(number, QKeySequence::Paste);
    EXPECT_EQ(number->text(), "12,5");
    EXPECT_EQ(Title(0)->Get_ValueDouble(), 12.5);
}

TEST_F(FieldWidgetsTest, LabelsAndUnitsFollowTheirField)
{
    auto* caption = new TOrvLabel(QStringLiteral("Surface"), &form);
    auto* unit = new TOrvLabel(QString(), &form);
    number->SetAssociate(caption);
    number->SetAssociateUnit(unit);
    number->SetUnitIP(QStringLiteral("pi²"));
    number->SetUnitSI(QStringLiteral("m²"));
    // Inch-pound is the unit shown until SI display is asked for, and the label changes without
    // any new call on it.
    EXPECT_EQ(unit->text(), "pi²");
    number->SetDisplaySIUnit(true);
    EXPECT_EQ(unit->text(), "m²");
    // Caption and unit follow the option of their field, and dashes take the place of the number.
    number->SetControlOptions({coNotUsed});
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_EQ(number->text(), "--");
    number->SetControlOptions({coHidden});
    EXPECT_FALSE(caption->isVisible());
    EXPECT_FALSE(number->isVisible());
}

TEST_F(FieldWidgetsTest, AnOptionHandedDownReachesFieldsAndCaptionsButNotMeasurePictures)
{
    auto* caption = new TOrvLabel(QStringLiteral("Surface"), &form);
    auto* image = new TOrvMeasureImage(&form);
    // The caption is reached as a child of the form in its own right, since it is not associated
    // with any field here.
    PropagateOptionToChildren(coHidden, &form, false);
    EXPECT_FALSE(number->isVisible());
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->GetControlOptionByAncestors(), coUndefined);
}

TEST(MeasurePictureTest, ThreePicturesWithTransparentCorners)
{
    for (TOrvMeasureState state : {TOrvMeasureState::msWontGenerated, TOrvMeasureState::msWillBeGenerated,
                                   TOrvMeasureState::msGenerated}) {
        const QImage& picture = MeasurePicture(state);
        ASSERT_EQ(picture.size(), QSize(16, 16));
        // Opposite corners must be fully transparent and a point near the middle fully opaque.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(15, 15)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(7, 7)), 255);
    }
    // One sampled pixel is enough to prove that these two states do not share a picture.
    EXPECT_NE(MeasurePicture(TOrvMeasureState::msWillBeGenerated).pixel(3, 4),
              MeasurePicture(TOrvMeasureState::msGenerated).pixel(3, 4));
    // This state has no picture, so the widget below hides itself for it and must reappear with
    // the next state.
    EXPECT_TRUE(MeasurePicture(TOrvMeasureState::msNotUsed).isNull());

    QWidget form;
    TOrvMeasureImage image(&form);
    form.show();
    image.SetState(TOrvMeasureState::msNotUsed);
    EXPECT_FALSE(image.isVisible());
    image.SetState(TOrvMeasureState::msGenerated);
    EXPECT_TRUE(image.isVisible());
    // Passing through a pixmap can change the pixel format, so both sides are converted to the
    // same one before they are compared.
    EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              MeasurePicture(TOrvMeasureState::msGenerated).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
