#pragma once

#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/value_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace control_test
{

// A one-line text control over the value control base: what a form would
// type into it goes through Type.
class TTextControl : public TOrvValueControl
{
public:
    using TOrvValueControl::StyledLook;
    using TOrvValueControl::TOrvValueControl;

    QString Text;
    QString DefaultText = QStringLiteral("def");
    int Reads = 0;
    int Changes = 0;

    void Type(const QString& value)
    {
        Text = value;
        UserChanged();
    }

protected:
    void Init() override { Text = DefaultText; }
    void ReadValueElement(TXMLElementVokelle& Element) override
    {
        ++Reads;
        Text = Element.ValueAsString(QString());
    }
    void ReadPlainNode(TXMLNode& Node) override
    {
        ++Reads;
        Text = Node.Text();
    }
    TOrvCtrlValue ValueToSave() const override { return {0, false, Text, true}; }
    void DoChange() override { ++Changes; }
};

// A widget that records the looks it is given.
class TRecordingView : public IOrvControlView
{
public:
    std::vector<TOrvControlLook> Looks;
    TOrvColor Back = clWindow;
    TOrvFont Font{clRed, {true, false, false}};

    void ApplyLook(const TOrvControlLook& Look) override
    {
        Looks.push_back(Look);
        if (Look.BackColor)
            Back = *Look.BackColor;
        if (Look.Font)
            Font = *Look.Font;
    }
    TOrvColor CurrentBackColor() const override { return Back; }
    TOrvFont CurrentFont() const override { return Font; }
};

// Two buildings, each with a study that holds a value element
// (ProjectTitle) and a plain text child (Note); the control parameters are
// the test's own.
class TwoBuildingsTest : public ::testing::Test
{
protected:
    TwoBuildingsTest()
    {
        document.LoadFromBytes("<Root><VocationItem><Etude><ProjectTitle/><Note/></Etude></VocationItem>"
                               "<VocationItem><Etude><ProjectTitle/><Note/></Etude></VocationItem></Root>");
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        SetNuvControlParameters(&parameters);
        parameters.SetProjectKind(TOrvProjectKind::pkExistingBuilding);
    }
    ~TwoBuildingsTest() override { SetNuvControlParameters(nullptr); }

    TXMLNode* Study(int building) { return root->VocationItem()[building]->Get_Etude(); }
    TXMLElementVokelle* Title(int building)
    {
        return Study(building)->ChildByName<TXMLElementVokelle>(u"ProjectTitle");
    }
    TXMLNode* Note(int building) { return Study(building)->ChildNode(u"Note"); }

    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
    TOrvNuvControlParameters parameters;
};

}  // namespace control_test
