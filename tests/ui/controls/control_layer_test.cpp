/*
 * Reads the simulation engine from a small document, first directly and then through the control
 * parameters once the layer is installed, and checks what assigning a measure info carries over.
 */
#include "ui/controls/control_layer.h"

#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "ui/controls/measure_info.h"

#include <gtest/gtest.h>

TEST(ControlLayerTest, TheEngineIsTheReferenceBuildings)
{
    TXMLDocument document;
    document.LoadFromBytes("<Root><VocationItem><Index>886</Index></VocationItem><VocationItem/></Root>");
    TXMLNode* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    EXPECT_EQ(ReadReferenceSimEngine(root), TOrvSimEngine::seIIE);
    TXMLDocument empty;
    empty.LoadFromBytes("<Root/>");
    // A root that holds no building gives seManual, not an error.
    EXPECT_EQ(ReadReferenceSimEngine(empty.DocumentElementAs<TXMLVocationContainer>(u"Root")),
              TOrvSimEngine::seManual);

    InstallControlLayer();
    TOrvNuvControlParameters parameters;
    parameters.SetXMLProjet(root);
    EXPECT_EQ(parameters.SimEngine(), TOrvSimEngine::seIIE);
    // The reader is shared beyond this test. Clearing it puts later tests back to the manual
    // engine.
    SetControlSimEngineReader(nullptr);
}

TEST(ControlLayerTest, AMeasureInfoCopiesItsPointerNotItsMeasures)
{
    TOrvMeasureInfo source(QStringLiteral("Field"), 0x10, QStringLiteral("M1"));
    TOrvMeasureInfo copy;
    TXMLDocument document;
    document.LoadFromBytes("<Root/>");
    copy.Measures().Add(document.DocumentElementAs<TXMLNode>(u"Root"));
    copy.Assign(source);
    EXPECT_EQ(copy.XMLFieldName(), "Field");
    EXPECT_EQ(copy.BitMask(), 0x10u);
    EXPECT_EQ(copy.ID(), "M1");
    // The copy keeps the measure it already held although the source has none. Only the field
    // name, bit mask and ID came over.
    EXPECT_EQ(copy.Measures().Count(), 1);
    EXPECT_EQ(source.Measures().Count(), 0);
}
