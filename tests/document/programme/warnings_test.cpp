/*
 * Checks the warnings kept for each building: adding, finding, counting and exporting them, and
 * the routing of simulation messages to the right building. The fixture loads a root with two
 * buildings, and the tests reach a building's list by its index. Stored codes are read through a
 * range check while the setters write values unchanged, so some tests put raw text into an element
 * to see how it is read. The export tests compare whole files byte by byte.
 */
#include "document/programme/warnings.h"

#include "framework/base/orv_exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class WarningsTest : public ::testing::Test
{
protected:
    WarningsTest()
    {
        // Needed before the load, because the warnings getter returns a general type that is cast
        // to the programme's container.
        InstallProgrammeClasses();
        document.LoadFromBytes("<Root><VocationItem/><VocationItem/></Root>");
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    ~WarningsTest() override { ResetProgrammeClasses(); }

    TXMLWarningList* Warnings(int building)
    {
        return TXMLNode::As<TXMLWarningContainer>(root->VocationItem()[building]->Get_Warnings())
            ->Get_Warnings();
    }

    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

TEST_F(WarningsTest, CountsVisibleWarningsOfAType)
{
    Warnings(0)->AddWarning(1, QStringLiteral("a"), QString(), 2, 1, 1, false);
    Warnings(0)->AddWarning(2, QStringLiteral("b"), QString(), 2, 1, 1, true);
    Warnings(0)->AddWarning(3, QStringLiteral("c"), QString(), 1, 1, 1, false);
    Warnings(1)->AddWarning(4, QStringLiteral("d"), QString(), 2, 1, 1, false);
    // Warning 2 has the right type but is hidden, and warning 3 has another type, so only warning
    // 1 counts.
    EXPECT_EQ(Warnings(0)->CountByType(2), 1);
    // The total over both buildings: one from the first and one from the second.
    EXPECT_EQ(CountWarningsOfType2(root), 2);
    EXPECT_TRUE(Warnings(0)->Exists(3, QStringLiteral("c"), 1, 1, 1));
    // Only the last argument, the engine, differs from the stored warning, and that is enough for
    // no match.
    EXPECT_FALSE(Warnings(0)->Exists(3, QStringLiteral("c"), 1, 1, 2));
}

TEST_F(WarningsTest, SimulationMessagesGoToTheirBuildingOnce)
{
    using K = TOrvProjectKind;
    const auto doe2 = TOrvCalculationType::ctDOE2;
    // Building type 0 of an existing building goes to the reference building.
    AddSimulationWarning(root, K::pkExistingBuilding, doe2, 0, 100, 2, QStringLiteral("m"),
                         QStringLiteral("s"), false);
    // The identical message is sent again on purpose, and the count below stays at 1.
    AddSimulationWarning(root, K::pkExistingBuilding, doe2, 0, 100, 2, QStringLiteral("m"),
                         QStringLiteral("s"), false);
    ASSERT_EQ(Warnings(0)->Count(), 1);
    TXMLWarning* w = Warnings(0)->Get_Item(0);
    EXPECT_EQ(w->Get_ID(), 100);
    EXPECT_EQ(w->Get_Solution(), QStringLiteral("s"));
    // Building type 0 is stored as building code 1, so the two numberings are not the same.
    EXPECT_EQ(w->Get_SimBuilding(), 1);
    EXPECT_EQ(w->Get_SimCalcType(), 1);
    EXPECT_FALSE(w->Get_Hide());
    // A new construction ignores building type 4.
    AddSimulationWarning(root, K::pkNewConstruction, doe2, 4, 100, 2, QStringLiteral("m"), QString(), false);
    EXPECT_EQ(Warnings(1)->Count(), 0);
    // An ignored type is dropped without error, but 8 is no known building type and raises.
    EXPECT_THROW(
        AddSimulationWarning(root, K::pkNewConstruction, doe2, 8, 100, 2, QString(), QString(), false),
        EOrvException);
}

TEST_F(WarningsTest, StoredCodesReadWithinTheirRanges)
{
    // The same text is stored in three elements that accept different ranges. Text 3 is too high
    // for a type and reads as 0, but is valid as building 3 and engine 3; 7 and "x" fit nowhere
    // and give the defaults 0, 1 and 1.
    const struct
    {
        const char* Stored;
        int Type, Building, Engine;
    } cases[] = {
        {"", 0, 1, 1},  {"0", 0, 1, 1}, {"1", 1, 1, 1}, {"2", 2, 2, 2}, {"3", 0, 3, 3},
        {"5", 0, 5, 1}, {"6", 0, 6, 1}, {"7", 0, 1, 1}, {"x", 0, 1, 1},
    };
    for (const auto& c : cases) {
        TXMLWarning* w = Warnings(0)->Add();
        w->SetChildText(u"MessageType", QString::fromLatin1(c.Stored));
        w->SetChildText(u"SimBuilding", QString::fromLatin1(c.Stored));
        w->SetChildText(u"SimCalcType", QString::fromLatin1(c.Stored));
        EXPECT_EQ(w->Get_MessageType(), c.Type) << c.Stored;
        EXPECT_EQ(w->Get_SimBuilding(), c.Building) << c.Stored;
        EXPECT_EQ(w->Get_SimCalcType(), c.Engine) << c.Stored;
        EXPECT_EQ(w->Get_ID(), 0);
        EXPECT_FALSE(w->Get_Hide());
    }
    // The setters write what they are given.
    TXMLWarning* w = Warnings(0)->Add();
    w->Set_SimBuilding(7);
    // The raw text is 7, although the getter would read it as 1, as the table shows.
    EXPECT_EQ(w->ChildText(u"SimBuilding"), QStringLiteral("7"));
}

TEST_F(WarningsTest, ExistsComparesTheBuildingOnlyForTheNewConstructionCodes)
{
    TXMLWarningList* list = Warnings(0);
    list->AddWarning(7, QStringLiteral("m"), QString(), 1, 5, 2, false);
    list->AddWarning(8, QStringLiteral("n"), QString(), 1, 3, 2, true);
    EXPECT_TRUE(list->Exists(7, QStringLiteral("m"), 1, 5, 2));
    // The code asked for is 6, a new-construction code, so it must equal the stored 5.
    EXPECT_FALSE(list->Exists(7, QStringLiteral("m"), 1, 6, 2));
    // Asked for with code 1, the stored 5 still matches, because the building is then left out of
    // the comparison.
    EXPECT_TRUE(list->Exists(7, QStringLiteral("m"), 1, 1, 2));
    EXPECT_FALSE(list->Exists(7, QStringLiteral("M"), 1, 5, 2));
    EXPECT_FALSE(list->Exists(7, QStringLiteral("m"), 2, 5, 2));
    EXPECT_TRUE(list->Exists(8, QStringLiteral("n"), 1, 4, 2));  // hidden ones count
    // The counts skip the hidden warning that Exists has just found.
    EXPECT_EQ(list->CountVisible(), 1);
    EXPECT_EQ(list->CountByType(1), 1);
    // Written in the element's own tags, directly under "Warnings".
    EXPECT_EQ(list->Get_Item(0)->LocalName(), QStringLiteral("Warning"));
    EXPECT_EQ(list->Get_Item(0)->ParentNode()->LocalName(), QStringLiteral("Warnings"));
}

class WarningsExportTest : public WarningsTest
{
protected:
    // Exports the first building's warnings and returns the raw bytes, so that line ends and
    // encoding are compared too.
    QByteArray Export(TSimCalcTypeSet engines, TSimBuildingSet buildings, bool hidden)
    {
        const QString name = folder.filePath(QStringLiteral("w.txt"));
        EXPECT_TRUE(Warnings(0)->ExportWarnings(name, engines, buildings, hidden));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
    const QByteArray Header = "ID\tMessage\tSolution\tMessageType\tSimBuilding\tSimCalcType\tHide\r\n";
};

TEST_F(WarningsExportTest, WritesTheChosenWarningsAsTabSeparatedLines)
{
    TXMLWarningList* list = Warnings(0);
    list->AddWarning(100060, QStringLiteral("M"), QStringLiteral("S"), 1, 1, 1, false);
    list->AddWarning(2, QStringLiteral("caché"), QStringLiteral("€"), 2, 6, 3, true);
    list->AddWarning(3, QStringLiteral("fed"), QString(), 0, 2, 2, false);
    TXMLWarning* odd = list->AddWarning(4, QStringLiteral("a\tb\r\nc"), QString(), 0, 1, 1, false);
    // Stored directly as 0, which reads as building 1, so the filter on building 1 has to pick
    // this warning up.
    odd->SetChildText(u"SimBuilding", QStringLiteral("0"));

    // In the second line the tab, carriage return and line feed inside the message each become one
    // space, which gives "a b  c" and keeps the columns intact.
    EXPECT_EQ(Export(TSimCalcTypeSet{}.set(1), TSimBuildingSet{}.set(1), false),
              Header + "100060\tM\tS\twar\tOrv\tDOE-2.1\t0\r\n" + "4\ta b  c\t\tgen\tOrv\tDOE-2.1\t0\r\n");
    // Warning 2 matches both sets but is hidden, so only the header is written.
    EXPECT_EQ(Export(TSimCalcTypeSet{}.set(3), TSimBuildingSet{}.set(6), false), Header);
    // The text is written in Windows-1252, where é is E9 and € is 80. A hidden warning shows -1 in
    // the last column, not 1.
    EXPECT_EQ(Export(TSimCalcTypeSet{}.set(3), TSimBuildingSet{}.set(6), true),
              Header + "2\tcach\xE9\t\x80\terr\tOrvNcRef\tEplus\t-1\r\n");
    EXPECT_EQ(Export(TSimCalcTypeSet{}.set(2), TSimBuildingSet{}.set(2), false),
              Header + "3\tfed\t\tgen\tFed\tDOE-2.2\t0\r\n");
    // An empty set selects nothing, rather than standing for no filter.
    EXPECT_EQ(Export({}, {}, true), Header);
}

TEST_F(WarningsExportTest, AFileThatCannotBeWrittenRaises)
{
    EXPECT_EQ(Export(TSimCalcTypeSet{}.set(), TSimBuildingSet{}.set(), true), Header);
    // The folder "none" does not exist, so the file cannot be created. The failure raises an
    // exception even though the empty sets leave no warnings to write.
    EXPECT_THROW(Warnings(0)->ExportWarnings(folder.filePath(QStringLiteral("none/w.txt")), {}, {}, true),
                 EFCreateError);
}

}  // namespace
