/*
 * Exercises the typed records that modules keep inside a utility record: projects, their data
 * lines, and the measures with their codes, figures and dates. A small root class maps the child
 * tags to those record types, Load parses a body under that root, and the tests then read and
 * write through the records and compare the stored text. The document belongs to the fixture, so
 * the nodes used by a test live as long as it does.
 */
#include "document/programme/module_project_records.h"

#include "document/core/measure_codes.h"
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

// The utility record's children as the module records see them.
class TXMLTestVelta : public TXMLNode
{
public:
    // This mapping is what lets DocumentElementAs and ChildByName hand out typed children. A null
    // result means that this class has no special type for the tag, as with Other in the tests
    // below.
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"PMEProject")
            return &TXMLNodeFactoryOf<TXMLZqProject>;
        if (tag == u"XelMeasures")
            return &TXMLNodeFactoryOf<TXMLXelMeasures>;
        return nullptr;
    }
};

class ModuleProjectRecordsTest : public ::testing::Test
{
protected:
    // A second call in the same test would replace the document behind the nodes already returned.
    TXMLTestVelta* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<Velta>") + body + "</Velta>");
        return document.DocumentElementAs<TXMLTestVelta>(u"Velta");
    }
    QString Saved() const { return QString::fromUtf8(document.SaveToBytes()); }

    TXMLDocument document;
};

TEST_F(ModuleProjectRecordsTest, TheKindIsStoredAsItsFileNumber)
{
    // Three records cover a known number, an unknown one and a missing one, which fail in
    // different ways when read.
    TXMLPMEProjets projects(Load("<PMEProject><TypeOf>1000</TypeOf></PMEProject>"
                                 "<PMEProject><TypeOf>15</TypeOf></PMEProject><PMEProject/>"));
    EXPECT_EQ(projects[0]->Get_TypeOf(), TOrvZqProjectTypes::TType::zqtpOther);
    // The exception is caught by hand because its message is checked too. The doubled backslashes
    // mean that the message contains a backslash and an n, not a line break.
    try {
        projects[1]->Get_TypeOf();
        ADD_FAILURE() << "15 is no kind";
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aucun cas de prévu pour la valeur : 15\\n\\nProcédure : "
                                              "Class function TOrvZqProjectTypes.TypeFromXML"));
    }
    // Without a TypeOf child there is no number to convert, so the error is a conversion error and
    // not the one for an unknown kind.
    EXPECT_THROW(projects[2]->Get_TypeOf(), EConvertError);

    projects[2]->Set_TypeOf(TOrvZqProjectTypes::TType::zqptLighting);
    EXPECT_EQ(projects[2]->ChildText(u"TypeOf"), QStringLiteral("20"));
    EXPECT_EQ(projects[2]->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptLighting);
    // An invalid kind must be refused before anything is written, which the unchanged "20"
    // confirms.
    EXPECT_THROW(projects[2]->Set_TypeOf(static_cast<TOrvZqProjectTypes::TType>(11)), ENoCaseForValue);
    EXPECT_EQ(projects[2]->ChildText(u"TypeOf"), QStringLiteral("20"));
}

TEST_F(ModuleProjectRecordsTest, RecordsAreRepeatedChildrenOfTheUtilityRecord)
{
    // Other is a sibling that the list must not count: one loaded project, one added and one
    // inserted make 3.
    TXMLTestVelta* velta = Load("<PMEProject><ShortName>A</ShortName></PMEProject><Other/>");
    TXMLPMEProjets projects(velta);
    TXMLZqProject* added = projects.Add();
    TXMLZqProject* inserted = projects.Insert(0);
    ASSERT_EQ(projects.Count(), 3);
    EXPECT_EQ(projects[0], inserted);
    EXPECT_EQ(projects[1]->Get_ShortName(), QStringLiteral("A"));
    EXPECT_EQ(projects[2], added);
    // Project records throw outside the range 0 to Count - 1, unlike the measure lists, which
    // return null.
    EXPECT_THROW(projects.Get_Item(3), EOrvException);
    EXPECT_THROW(projects.Get_Item(-1), EOrvException);

    // Reading a missing name adds it, empty.
    EXPECT_EQ(added->Get_ShortName(), QString());
    EXPECT_NE(added->FindChildNode(u"ShortName"), nullptr);
    added->Set_Description(QStringLiteral("Chambre froide"));
    EXPECT_EQ(added->Get_Description(), QStringLiteral("Chambre froide"));
    EXPECT_EQ(added->Get_Measures()->Get_Item(0), nullptr);
}

TEST_F(ModuleProjectRecordsTest, ProjectDataKeepsTheModulesLines)
{
    TXMLPMEProjets projects(Load("<PMEProject/>"));
    TXMLZqProject* record = projects[0];
    EXPECT_EQ(record->ProjectData(), QString());
    // Assigning text splits it into lines, and reading joins them with CR LF and ends the last one
    // too, so the text read is not the text assigned.
    record->SetProjectData(QStringLiteral("A=1\nB=2"));
    EXPECT_EQ(record->Get_ProjectData()->Text(), QStringLiteral("A=1\r\nB=2\r\n"));
    EXPECT_EQ(record->ProjectData(), QStringLiteral("A=1\r\nB=2\r\n"));

    // A saved and loaded document gives the lines back with LF.
    TXMLDocument reloaded;
    // XML parsing turns CR LF into LF, so code that compares project data has to accept both line
    // endings.
    reloaded.LoadFromBytes(document.SaveToBytes());
    TXMLPMEProjets again(reloaded.DocumentElementAs<TXMLTestVelta>(u"Velta"));
    EXPECT_EQ(again[0]->ProjectData(), QStringLiteral("A=1\nB=2\n"));
}

TEST_F(ModuleProjectRecordsTest, AMeasureCodeBringsItsName)
{
    TXMLXelMeasures* measures = Load("")->ChildByName<TXMLXelMeasures>(u"XelMeasures");
    // The code comes from the program's own table, so the test does not depend on a particular
    // entry, though the table must not be empty.
    const TMeasureCodeRow known = MeasureCodeRowsOfProgram().front();
    TXMLXelMeasure* measure = measures->Add();
    // The old name is set first to prove that setting the code replaces it.
    measure->Set_Nom(QStringLiteral("ancien"));
    measure->Set_ID(known.Code.toString());
    EXPECT_EQ(measure->Get_ID(), known.Code.toString());
    EXPECT_EQ(measure->Get_Nom(), known.Label.toString());
    // An unknown code is stored as given, and the name is emptied so that it cannot keep
    // describing the previous code.
    measure->Set_ID(QStringLiteral("ZZZ9999"));
    EXPECT_EQ(measure->Get_ID(), QStringLiteral("ZZZ9999"));
    EXPECT_EQ(measure->Get_Nom(), QString());
}

TEST_F(ModuleProjectRecordsTest, FiguresAreWrittenWithAPointWhateverTheLocale)
{
    // French settings use a decimal comma; the stored text must still have a point, or the file
    // would depend on the user who wrote it.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TXMLXelMeasure* measure = Load("")->ChildByName<TXMLXelMeasures>(u"XelMeasures")->Add();
    measure->Set_EligibleCosts(1234.5);
    EXPECT_EQ(measure->ChildText(u"EligibleCosts"), QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(measure->Get_EligibleCosts(), 1234.5);
    measure->Set_kWhSavings(5000);
    measure->Set_NoSystem(2);
    EXPECT_EQ(measure->Get_kWhSavings(), 5000);
    EXPECT_EQ(measure->Get_NoSystem(), 2);
}

TEST_F(ModuleProjectRecordsTest, TheImplementationDateIsTheWholeDay)
{
    TXMLXelMeasure* measure = Load("")->ChildByName<TXMLXelMeasures>(u"XelMeasures")->Add();
    // A missing date reads as 0.
    EXPECT_EQ(measure->Get_ImplementationDate(), 0);
    // The time of 14:30 is about 0.6 of a day. It is dropped in the text and in the number, which
    // keeps the whole day count 41541.
    measure->Set_ImplementationDate(EncodeDateTime(2013, 9, 24, 14, 30, 0, 0));
    TXMLNode* date = measure->ChildNode(u"ImplementationDate");
    EXPECT_EQ(date->ChildText(u"Value"), QStringLiteral("2013.09.24"));
    EXPECT_EQ(date->ChildText(u"ValueDouble"), QStringLiteral("41541"));
    EXPECT_EQ(measure->Get_ImplementationDate(), 41541);
}

TEST_F(ModuleProjectRecordsTest, MeasuresOutsideTheListAreNone)
{
    TXMLXelMeasures* measures =
        Load("<XelMeasures><XelMeasure/></XelMeasures>")->ChildByName<TXMLXelMeasures>(u"XelMeasures");
    EXPECT_NE(measures->Get_Item(0), nullptr);
    EXPECT_EQ(measures->Get_Item(-1), nullptr);
    // Count is one past the last index, the upper edge of the range.
    EXPECT_EQ(measures->Get_Item(measures->Count()), nullptr);
}

}  // namespace
