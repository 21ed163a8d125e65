/*
 * Checks when a measure's state image is visible and which picture it holds. State and options
 * both have a say in visibility, and the picture outlasts a state that hides the image.
 */
#include "ui/controls/measure_image_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using enum TOrvControlOption;
using enum TOrvMeasureState;

class TFakeImageView : public IOrvMeasureImageView
{
public:
    std::vector<TOrvMeasureState> Pictures;
    bool Visible = true;

    void ShowStatePicture(TOrvMeasureState State) override { Pictures.push_back(State); }
    void ShowImage(bool Value) override { Visible = Value; }
};

TEST(MeasureImageControlTest, TheStateShowsOrHidesAndTheLastPictureStays)
{
    TOrvMeasureImageControl image;
    EXPECT_EQ(image.Picture(), msWontGenerated);  // made with its first picture
    TFakeImageView view;
    image.SetView(&view);

    // This state has no picture of its own. It only hides the image, and Picture goes on naming
    // the last one shown.
    image.SetState(msNotUsed);
    EXPECT_FALSE(view.Visible);
    image.SetState(msGenerated);
    EXPECT_TRUE(view.Visible);
    EXPECT_EQ(view.Pictures.back(), msGenerated);
    image.SetState(msNotUsed);
    EXPECT_FALSE(view.Visible);
    EXPECT_EQ(image.Picture(), msGenerated);

    // Frozen or unused, the picture still shows; hiding options hide it.
    image.SetState(msWillBeGenerated);
    image.SetControlOptions({coFreezed, coNotUsed});
    EXPECT_TRUE(view.Visible);
    EXPECT_EQ(view.Pictures.back(), msWillBeGenerated);
    // Hidden is added to the frozen and not used options already set, and it alone takes the image
    // away.
    image.SetControlOptionHidden(true);
    EXPECT_FALSE(view.Visible);

    // A state or a set given again refreshes all the same.
    const size_t pictures = view.Pictures.size();
    image.SetState(msWillBeGenerated);
    // This is exactly the set the control already holds. The picture is sent again even so, and
    // even while the image is hidden.
    image.SetControlOptions({coFreezed, coNotUsed, coHidden});
    EXPECT_EQ(view.Pictures.size(), pictures + 2);
}

TEST(MeasureImageControlTest, AssigningAMeasureInfoCopiesItsFieldBitAndMeasure)
{
    TOrvMeasureImageControl image;
    const TOrvMeasureInfo source(QStringLiteral("MesuresEclairage"), 4, QStringLiteral("ECL-01"));
    image.SetMeasureInfo(source);
    EXPECT_EQ(image.MeasureInfo().XMLFieldName(), "MesuresEclairage");
    EXPECT_EQ(image.MeasureInfo().BitMask(), 4u);
    EXPECT_EQ(image.MeasureInfo().ID(), "ECL-01");
}

}  // namespace
