/*
 * Checks how regulation settings are packed as bits into one integer, for HVAC systems and for the
 * plant. The test project is small but complete, because the getters and setters look beyond their
 * own element: at the file version, the system kind and the system with the same Id in the other
 * building. Tests load such a project, call a getter or setter and compare the stored text.
 * Reading may convert the bits of an old file, while the setters work on the integer as stored, so
 * the two can differ.
 */
#include "document/core/regulation_bits.h"

#include <gtest/gtest.h>

namespace
{

// Binds the regulation elements by their tag, the settings they read as
// value elements, and everything else as this class.
class TTestNode : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"CVCCentralRegulation")
            return &TXMLNodeFactoryOf<TXMLEC_CVC_Regulation>;
        if (tag == u"Regulation")
            return &TXMLNodeFactoryOf<TXMLEC_Plant_Regulation>;
        if (tag == u"SystemType" || tag == u"CVCCentralVentilationFanCurve")
            return &TXMLNodeFactoryOf<TXMLElementVokelle>;
        // Other tags come back as this class, so the elements below them are bound by the same
        // rules.
        return &TXMLNodeFactoryOf<TTestNode>;
    }
};

// Builds one system item. The kind and the fan curve are stored beside the regulation because the
// regulation reads them from its sibling elements.
QByteArray System(const QByteArray& id, int kind, const QByteArray& regulation, int fanCurve = 0)
{
    return "<Item><Id>" + id + "</Id><SystemType><ValueDouble>" + QByteArray::number(kind) +
           "</ValueDouble></SystemType><CVCCentralVentilationFanCurve><ValueDouble>" +
           QByteArray::number(fanCurve) + "</ValueDouble></CVCCentralVentilationFanCurve>" + regulation +
           "</Item>";
}

QByteArray Regulation(const QByteArray& value)
{
    return "<CVCCentralRegulation><Value>" + value + "</Value></CVCCentralRegulation>";
}

// A project with a reference and a proposed building, each with one HVAC
// system "A" after the collection's template item, and a plant regulation.
class Project
{
public:
    Project(const QByteArray& version, int kind, const QByteArray& reference,
            const QByteArray& proposed = "0", const QByteArray& plant = "0")
    {
        doc.LoadFromBytes("<Root><Version>" + version + "</Version><VocationItem><CVC><Data><Item/>" +
                          System("A", kind, Regulation(reference)) +
                          "</Data></CVC><Etude><Regulation><Value>" + plant +
                          "</Value></Regulation></Etude></VocationItem><VocationItem><CVC><Data><Item/>" +
                          System("A", kind, Regulation(proposed)) + "</Data></CVC></VocationItem></Root>");
    }
    TXMLEC_CVC_Regulation& Cvc(int building = 0)
    {
        // Child 0 is the version, so the reference building is child 1 and the proposed one child
        // 2.
        TXMLNode* item = doc.DocumentElementAs<TTestNode>(u"Root")->ChildElements()[1 + building];
        return *item->FindChildNode(u"CVC")
                    ->FindChildNode(u"Data")
                    ->ChildElements()[1]
                    ->FindChild<TXMLEC_CVC_Regulation>(u"CVCCentralRegulation");
    }
    TXMLEC_Plant_Regulation& Plant()
    {
        // The plant regulation is stored in the first building alone.
        TXMLNode* building = doc.DocumentElementAs<TTestNode>(u"Root")->ChildElements()[1];
        return *building->FindChildNode(u"Etude")->FindChild<TXMLEC_Plant_Regulation>(u"Regulation");
    }

    TXMLDocument doc;
};

}  // namespace

TEST(RegulationBitsTest, OldFilesAreReadWithTheOptionsMovedUp)
{
    // One stored value, 16384, is read under several versions and kinds. It moves up to 32768 just
    // for version -1 with kind 1220; kind 1211 keeps it even in that version.
    const struct
    {
        const char* version;
        int kind;
        int bits;
        int highChoice;
    } cases[] = {
        {"4.0", 1220, 16384, 0},
        {"-1", 1220, 32768, 5},
        {"-1", 1211, 16384, 0},
        {"5", 1220, 16384, 0},
    };
    for (const auto& c : cases) {
        Project project(c.version, c.kind, "16384");
        EXPECT_EQ(project.Cvc().GetBits(), c.bits) << c.version << " " << c.kind;
        EXPECT_EQ(project.Cvc().GetHighChoice(), c.highChoice) << c.version << " " << c.kind;
    }

    EXPECT_EQ(Project("3.0", 1211, "0", "0", "33").Plant().GetBits(), 33);
    Project old("-1", 1211, "0", "0", "33");
    // 33 is 32 + 1. In the old version the 32 is read as 128, which gives 129 and sets bit 7.
    EXPECT_EQ(old.Plant().GetBits(), 129);
    EXPECT_TRUE(old.Plant().GetBit7());
    // The setters change the integer as stored.
    old.Plant().SetBit2(true);
    // 33 + 4 gives 37; starting from the converted 129 would have given 133.
    EXPECT_EQ(old.Plant().Get_Value(), "37");
}

TEST(RegulationBitsTest, SystemChoicesReadAndWriteTheirGroups)
{
    Project project("2.1", 1211, "16385");
    TXMLEC_CVC_Regulation& r = project.Cvc();
    // 16385 is 16384 + 1. Choice 3 replaces the 16384 with 131072 and keeps the 1, which gives
    // 131073.
    r.SetHighChoice(3);
    EXPECT_EQ(r.Get_Value(), "131073");
    EXPECT_EQ(r.GetHighChoice(), 3);
    // An unlisted choice clears the 131072 but leaves a 16384 alone, as the second half shows.
    r.SetHighChoice(9);
    EXPECT_EQ(r.Get_Value(), "1");
    r.Set_Value("16385");
    r.SetHighChoice(9);
    EXPECT_EQ(r.Get_Value(), "16385");

    const struct
    {
        int choice;
        // Starting from 448, which is 64 + 128 + 256, choices 0 and 1 take out 64, choice 2 takes
        // out 256 and choice 3 takes out 128. The unlisted 7 changes nothing.
        const char* value;
    } mids[] = {{1, "384"}, {0, "384"}, {2, "192"}, {3, "320"}, {7, "448"}};
    for (const auto& c : mids) {
        r.Set_Value("448");
        r.SetMidChoice(c.choice);
        EXPECT_EQ(r.Get_Value(), c.value) << c.choice;
    }
    r.Set_Value("384");
    EXPECT_EQ(r.GetMidChoice(), 1);
    r.Set_Value("320");
    EXPECT_EQ(r.GetMidChoice(), 3);

    const struct
    {
        int choice;
        const char* value;
        // Starting from 15, each listed choice keeps bit 0 and one of the bits worth 2, 4 and 8.
        // Choice 0 reads back as 1, and the unlisted 4 leaves all bits set, which also reads as 1.
        int readBack;
    } lows[] = {{0, "3", 1}, {2, "5", 2}, {3, "9", 3}, {4, "15", 1}};
    for (const auto& c : lows) {
        r.Set_Value("15");
        r.SetLowChoice(c.choice);
        EXPECT_EQ(r.Get_Value(), c.value) << c.choice;
        EXPECT_EQ(r.GetLowChoice(), c.readBack) << c.choice;
    }

    r.Set_Value("0");
    r.SetBit11(true);
    r.SetBit12(true);
    r.SetBit5(true);
    EXPECT_EQ(r.Get_Value(), QString::number(2048 + 4096 + 32));
    r.SetBit11(false);
    EXPECT_TRUE(r.GetBit12());
    EXPECT_FALSE(r.GetBit11());
    EXPECT_TRUE(r.GetBit5());
}

TEST(RegulationBitsTest, NumberStoredBesideTheTextIsReadFirst)
{
    Project project("2.1", 1211, "0");
    // The text still says 0, so bit 11 can come from the number alone.
    project.Cvc().Set_RawValueDouble(2048);
    EXPECT_TRUE(project.Cvc().GetBit11());
}

TEST(RegulationBitsTest, BitSixOfTheReferenceSystemIsAddedToTheProposedOne)
{
    Project project("2.1", 1211, "64", "1");
    // Setting bit 5 turns 64 into 96. The same call carries bit 6 over to the proposed system,
    // whose 1 becomes 65, even though bit 6 itself wasn't what changed.
    project.Cvc().SetBit5(true);
    EXPECT_EQ(project.Cvc().Get_Value(), "96");
    EXPECT_EQ(project.Cvc(1).Get_Value(), "65");

    // Never cleared there, and the proposed system does not write back.
    project.Cvc().SetMidChoice(1);
    EXPECT_EQ(project.Cvc(1).Get_Value(), "65");
    project.Cvc(1).Set_Value("0");
    project.Cvc(1).SetMidChoice(2);
    // Choice 1 had cleared the 64 from 96 and left 32; the proposed system's own change doesn't
    // alter that.
    EXPECT_EQ(project.Cvc().Get_Value(), "32");

    // No companion: only the own value changes.
    Project alone("2.1", 1211, "0");
    // The systems are paired by Id, so renaming this one leaves the other without a companion.
    alone.Cvc(1).ParentNode()->FindChildNode(u"Id")->SetText("B");
    alone.Cvc().SetMidChoice(2);
    EXPECT_EQ(alone.Cvc().Get_Value(), "192");
    EXPECT_EQ(alone.Cvc(1).Get_Value(), "0");
}

TEST(RegulationBitsTest, PlantFlagsAndChoice)
{
    Project project("2.1", 1211, "0", "0", "0");
    TXMLEC_Plant_Regulation& p = project.Plant();
    p.SetBit10(true);
    p.SetBit3(true);
    p.SetBit2(true);
    p.SetBit7(true);
    p.SetBit8(true);
    p.SetBit6(true);
    p.SetBit15(true);
    EXPECT_EQ(p.GetBits(), 1024 + 8 + 4 + 128 + 256 + 64 + 32768);
    p.SetBit3(false);
    EXPECT_FALSE(p.GetBit3());
    EXPECT_TRUE(p.GetBit2() && p.GetBit6() && p.GetBit7() && p.GetBit8() && p.GetBit10() && p.GetBit15());

    // With neither 8192 nor 16384 set, the choice reads as 1.
    EXPECT_EQ(p.GetHighChoice(), 1);
    p.SetHighChoice(2);
    EXPECT_EQ(p.GetHighChoice(), 2);
    // The mask picks out the two bits of the choice. Choice 2 stores 16384, the unlisted 5 leaves
    // it, and choice 0 replaces it with 8192.
    EXPECT_EQ(p.GetBits() & (8192 + 16384), 16384);
    p.SetHighChoice(5);
    EXPECT_EQ(p.GetBits() & (8192 + 16384), 16384);
    p.SetHighChoice(0);
    EXPECT_EQ(p.GetBits() & (8192 + 16384), 8192);
}

TEST(RegulationBitsTest, SystemKinds)
{
    // A fan curve alone is not enough: kinds 1211 and 2006 have curve 1 and still give false. Kind
    // 1213 shows that the group behind B and E is wider than A.
    const struct
    {
        int kind;
        int fanCurve;
        bool a;
        bool bToE;
        bool fanCurveSystem;
    } cases[] = {
        {1217, 3, true, true, true},    {1222, 0, true, true, false},   {2005, 1, true, true, true},
        {1211, 1, false, false, false}, {2006, 1, false, false, false}, {1214, 0, false, false, false},
        {1213, 0, false, true, false},
    };
    for (const auto& c : cases) {
        TXMLDocument doc;
        doc.LoadFromBytes("<Root>" + System("A", c.kind, Regulation("0"), c.fanCurve) + "</Root>");
        // There is no template item in this document, so the system is child 0.
        auto* r =
            doc.DocumentElementAs<TTestNode>(u"Root")->ChildElements()[0]->FindChild<TXMLEC_CVC_Regulation>(
                u"CVCCentralRegulation");
        EXPECT_EQ(r->IsSystemKindA(), c.a) << c.kind;
        EXPECT_EQ(r->IsSystemKindB(), c.bToE) << c.kind;
        EXPECT_EQ(r->IsSystemKindE(), c.bToE) << c.kind;
        EXPECT_EQ(r->HasFanCurveSystem(), c.fanCurveSystem) << c.kind;
    }
}
