/*
 * Checks the parameters that controls share: a counter of nested data displays, six predefined
 * styles, application event handlers, a measure change handler and the simulation engine. Most
 * tests use a local object, but the current parameters and the engine reader are set through free
 * functions and outlive a test. Tests that replace them therefore put null back before they end.
 * Styles change only the attributes assigned to them, and events go to the main handler first,
 * then to the registered ones in order.
 */
#include "document/core/control_parameters.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{

// Minimal event sender: its fixed name "ctl" is the middle part of each line the handlers record.
class TNamed : public IOrvObject
{
public:
    QString ObjectName() const override { return QStringLiteral("ctl"); }
};

}  // namespace

TEST(ControlParametersTest, AnInstalledObjectReplacesTheDefault)
{
    TOrvNuvControlParameters own;
    // The installed object is a local of this test, so null must be set again before it goes out
    // of scope; otherwise later calls would reach a destroyed object.
    SetNuvControlParameters(&own);
    NuvControlParameters().SetDisplayingData(true);
    EXPECT_EQ(own.DisplayingDataCount(), 1);
    SetNuvControlParameters(nullptr);
    // The raise went to the installed object alone, so the default still counts 0 and lowering it
    // must fail.
    EXPECT_EQ(NuvControlParameters().DisplayingDataCount(), 0);
    try {
        NuvControlParameters().SetDisplayingData(false);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ERREUR : DisplayingData à Zero !!!");
    }
    // The refused call leaves the count at 0 rather than at -1.
    EXPECT_EQ(NuvControlParameters().DisplayingDataCount(), 0);
}

TEST(ControlParametersTest, RaisedOnceLoweredTwiceFailsTheSecondTime)
{
    TOrvNuvControlParameters p;
    p.SetDisplayingData(true);
    EXPECT_TRUE(p.DisplayingData());
    p.SetDisplayingData(false);
    EXPECT_FALSE(p.DisplayingData());
    // The count went 0, 1, 0; a second lowering has no matching raise.
    EXPECT_THROW(p.SetDisplayingData(false), EOrvException);
}

TEST(ControlParametersTest, TheSixStylesAsCreated)
{
    TOrvNuvControlParameters p;
    // Expected colours by style index. The order matters, since the loop compares entry i with
    // style i.
    const struct
    {
        TOrvColor Back;
        TOrvColor Font;
    } expected[] = {{clWindow, clWindowText}, {clBtnFace, clInactiveCaption},
                    {clWindow, clHotLight},   {clWindow, clWindowText},
                    {clWindow, clGreen},      {clWindow, TOrvColor::Rgb(255, 102, 0)}};
    for (int i = 0; i < TOrvNuvControlParameters::StyleCount; ++i) {
        SCOPED_TRACE(i);
        const TOrvCtrlStyle& style = p.GetStyle(i);
        // The red passed in is a fallback that would come back if the style had no background; no
        // expected entry is red, so each style must have its own.
        EXPECT_EQ(style.GetBackColor(clRed), expected[i].Back);
        TOrvFont font{clRed, {true, true, true}};
        style.UpdateFontStyle(font);
        // The colour is set; bold, italic and underline are not assigned.
        EXPECT_EQ(font, (TOrvFont{expected[i].Font, {true, true, true}}));
    }
    // Valid indexes are 0 to 5, so 6 is the first one refused.
    EXPECT_THROW(p.GetStyle(6), EOrvException);
}

TEST(ControlParametersTest, AStyleKeepsWhatItDoesNotAssign)
{
    TOrvCtrlStyle style;
    TOrvColor back = clRed;
    style.UpdateBackColor(back);
    EXPECT_EQ(back, clRed);
    EXPECT_EQ(style.GetBackColor(clGreen), clGreen);
    style.SetFontStyleItalic(true);
    // Assigning false is not the same as leaving bold unassigned: it must turn bold off in the
    // font below, while the untouched underline stays on.
    style.SetFontStyleBold(false);
    TOrvFont font{clGreen, {true, false, true}};
    style.UpdateFontStyle(font);
    // Bold goes from true to false, italic from false to true, and the green colour and underline
    // are kept because the style never assigned them.
    EXPECT_EQ(font, (TOrvFont{clGreen, {false, true, true}}));
    style.SetBackColor(clBtnFace);
    EXPECT_TRUE(style.IsAssigned(TAssignedValue::avBackColor));
    EXPECT_EQ(style.GetBackColor(clGreen), clBtnFace);
}

TEST(ControlParametersTest, HandlersRunInOrderAfterTheMainWindowsAndOnceEach)
{
    TOrvNuvControlParameters p;
    QStringList heard;
    int a = 0, b = 0, c = 0;
    // Builds a handler that records "name:sender:bits". The owner address is its identity for
    // registering and unregistering, which is why two calls with &a stand for the same
    // registration.
    auto handler = [&heard](const char* name, const void* owner) {
        return TOnApplicationEvents{[&heard, name](IOrvObject* Sender, TOrvApplicationEvents Events) {
                                        heard << QString::fromLatin1(name) + u':' + Sender->ObjectName() +
                                                     u':' + QString::number(Events.Bits());
                                    },
                                    owner};
    };
    EXPECT_TRUE(p.RegisterEventHandler(handler("a", &a)));
    EXPECT_TRUE(p.RegisterEventHandler(handler("b", &b)));
    EXPECT_TRUE(p.RegisterEventHandler(handler("a", &a)));  // moved to the end, listed once
    // The main handler is held apart from the registered ones, so the count stays 2 after it is
    // set.
    p.SetOnApplicationEvents(handler("main", nullptr));
    EXPECT_EQ(p.RegisteredHandlerCount(), 2);

    TNamed sender;
    p.HandleEvents(&sender, {TOrvApplicationEvent::aeSimDataChanged});
    // The second registration of a moved it behind b, and the main handler runs first although it
    // was set last. The 2 is the bit value of aeSimDataChanged; aeProjectChanged gives 1 further
    // down.
    EXPECT_EQ(heard, (QStringList{"main:ctl:2", "b:ctl:2", "a:ctl:2"}));

    // Nothing was registered for c, so the call reports false and leaves the list as it was.
    EXPECT_FALSE(p.UnRegisterEventHandler(&c));
    EXPECT_EQ(p.RegisteredHandlerCount(), 2);
    EXPECT_TRUE(p.UnRegisterEventHandler(&b));
    heard.clear();
    p.HandleEvents(&sender, {TOrvApplicationEvent::aeProjectChanged});
    EXPECT_EQ(heard, (QStringList{"main:ctl:1", "a:ctl:1"}));
}

TEST(ControlParametersTest, MeasureChangesReachTheirHandler)
{
    TOrvNuvControlParameters p;
    TNamed control, image;
    p.HandleMesureDataChange(&control, {&image});  // nobody listens: nothing happens
    std::vector<IOrvObject*> got;
    p.SetOnMeasureDataChange({[&got](IOrvObject*, const std::vector<IOrvObject*>& Images) { got = Images; }});
    p.HandleMesureDataChange(&control, {&image});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], &image);
}

TEST(ControlParametersTest, TheEngineIsManualWithoutADocumentOrAReader)
{
    TOrvNuvControlParameters p;
    EXPECT_EQ(p.SimEngine(), TOrvSimEngine::seManual);
    // The reader is shared by all parameter objects and has to be reset at the end. Setting it is
    // not enough here, as no document has been given yet.
    SetControlSimEngineReader([](TXMLNode*) { return TOrvSimEngine::seEE4; });
    EXPECT_EQ(p.SimEngine(), TOrvSimEngine::seManual);
    // The test reader ignores its argument, so this pointer merely stands for a document that is
    // present; it does not point to a real node.
    p.SetXMLProjet(reinterpret_cast<TXMLNode*>(&p));
    EXPECT_EQ(p.SimEngine(), TOrvSimEngine::seEE4);
    SetControlSimEngineReader(nullptr);
    EXPECT_EQ(p.SimEngine(), TOrvSimEngine::seManual);
}
