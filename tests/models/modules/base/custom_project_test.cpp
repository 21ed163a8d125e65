/*
 * Checks how a project is created, written as sectioned text and read back. Main makes projects
 * with NewProject or from a text with AddProject, and GetValues writes the text that AddProject
 * accepts. The tests fix the tolerance for hand-written input, the exact output, and the return of
 * awkward texts unchanged. The rest covers made-up identifiers, captions in two languages, and the
 * summary and listing shown to users.
 */
#include "models/modules/base/custom_project.h"

#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"
#include "support/process_state.h"
#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

namespace
{

class CustomProject : public TModuleLibraryTest
{
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own main
    // project.
    TOrvPmeMainProject Main;
};

TEST_F(CustomProject, ReadsTextsWrittenByHandWithCommentsCaseAndHexadecimal)
{
    // Section and key names match in any case, blanks around keys and values are dropped, and
    // lines starting with ";" are skipped. "0x2" must be read as 2, or the two measure sections
    // would not both be loaded.
    TOrvPmeCustomProject* project = Main.AddProject(Lines("; written by hand\n"
                                                          "[proj]\n"
                                                          " type = RFG \n"
                                                          "; comment\n"
                                                          "Name = Chambre froide\n"
                                                          "NBOFMES=0x2\n"
                                                          "[mes0]\n"
                                                          "code=SRE0001\n"
                                                          "[MES1]\n"
                                                          "CODE = SRE0008\n"));
    // The checks below dereference the pointer, so the test has to stop here if the text was
    // refused.
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->TypeOf(), TOrvPmeProjectType::pptRefrigeration);
    EXPECT_EQ(project->GetTag(), "RFG");
    EXPECT_EQ(project->Name(), "Chambre froide");
    ASSERT_EQ(project->EEEmeasures().Count(), 2);
    EXPECT_EQ(project->EEEmeasures().GetItem(0)->HalvekCode(), "SRE0001");
    EXPECT_EQ(project->EEEmeasures().GetItem(1)->HalvekCode(), "SRE0008");
}

TEST_F(CustomProject, MissingIdentifierAndNameAreMadeUp)
{
    TOrvPmeCustomProject* first = Main.NewProject(TOrvPmeProjectType::pptVent);
    // Neither ID nor NAME is given, so both are made up. The name is worded "Projet no ..." for a
    // project that was read and "Projet ..." for a new one.
    TOrvPmeCustomProject* project = Main.AddProject(Lines("[PROJ]\nTYPE=VEN\n"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->XmlID().size(), 10);
    EXPECT_NE(project->XmlID(), first->XmlID());
    EXPECT_EQ(project->Name(), "Projet no " + project->XmlID());
    EXPECT_EQ(first->Name(), "Projet " + first->XmlID());
    EXPECT_EQ(project->VersionNumber(), "0");
}

TEST_F(CustomProject, WritesTheExactModuleText)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptVent);
    // A made-up identifier differs from one project to the next, so a fixed one is needed to
    // compare the whole text.
    project->SetXmlID(QStringLiteral("ABCDEFGHIJ"));
    project->SetName(QStringLiteral("Ventilateur"));
    project->SetVersionNumber(QStringLiteral("3"));
    TOrvPmeEEEmeasure* record = project->NewMeasure(QStringLiteral("VFD"), QStringLiteral("VEN0001"), 12000, 40000);
    // The cost is set on the measure only, yet it also appears as COST0 of the project's aid,
    // without a call to Execute.
    record->SetCosts(2500.5);
    // AFIN is the smaller of two amounts: 12000 kWh x 0.1 = 1200 from the energy and 2500.5 x 0.5
    // = 1250.25 from the costs. It also lies between AFMIN and AFMAX, and the savings exceed
    // KWHMIN.
    const TStringList text = project->GetValues();
    // The comparison fixes the order of keys, the CRLF line ends, the decimal point and the empty
    // line that closes each section. Stored texts depend on these, so a change here is a change of
    // format.
    EXPECT_EQ(text.Text(),
              QStringLiteral("[PROJ]\r\nTYPE=VEN\r\nVERNO=3\r\nNAME=Ventilateur\r\nDESC=\r\n"
                             "ID=ABCDEFGHIJ\r\nNBOFMES=1\r\n\r\n"
                             "[FINAID]\r\nCREF=40000\r\nECON=12000\r\nBONI=0\r\nAFIN=1200\r\n"
                             "AFCST0=1250.25\r\nAFCST1=0\r\nAFKWH=1200\r\nDPKWH=0.1\r\n"
                             "KWHMIN=10000\r\nAFMIN=1000\r\nAFMAX=100000\r\nCRAT0=0.5\r\n"
                             "CRAT1=0.25\r\nCOST0=2500.5\r\nCOST1=0\r\n\r\n"
                             "[MES0]\r\nENA=1\r\nNAME=VFD\r\nCODE=VEN0001\r\nCATEG=Ventilation\r\n"
                             "NBOF=1\r\nECON=12000\r\nCREF=40000\r\nCREF2=0\r\nCOST=2500.5\r\n"
                             "EQU0=\r\nEQU1=\r\nEQU2=\r\nEQU3=\r\nEQU4=\r\nEQU5=0\r\n"
                             "EQU6=\r\n\r\n"));
}

TEST_F(CustomProject, TextRoundTripKeepsIdentityAidAndRecords)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptPompFix);
    // The name holds a real line break and also a backslash followed by "n". Unless the backslash
    // is marked when written, "C:\nord" would come back with a line break in it.
    project->SetName(QStringLiteral("Pompe\nprincipale C:\\nord"));
    // Written raw, this description would open a second [PROJ] section and bring its own ID; the
    // check of XmlID below guards against that. The CRLF pairs come back as plain line feeds.
    project->SetDescription(QStringLiteral("Ligne 1\r\n[PROJ]\r\nID=injecté"));
    project->SetVersionNumber(QStringLiteral("2.1"));
    for (int i = 0; i < 3; ++i)
        project->NewMeasure(QStringLiteral("M%1").arg(i), QStringLiteral("C%1").arg(i), 1000 * (i + 1), 9000);
    const TStringList text = project->GetValues();

    // A second main project reads the text, so the result can come only from the text and not from
    // the project already in memory.
    TOrvPmeMainProject other;
    TOrvPmeCustomProject* read = other.AddProject(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->TypeOf(), TOrvPmeProjectType::pptPompFix);
    EXPECT_EQ(read->XmlID(), project->XmlID());
    EXPECT_EQ(read->Name(), "Pompe\nprincipale C:\\nord");
    EXPECT_EQ(read->Description(), "Ligne 1\n[PROJ]\nID=injecté");
    EXPECT_EQ(read->VersionNumber(), "2.1");
    ASSERT_EQ(read->EEEmeasures().Count(), 3);
    EXPECT_EQ(read->EEEmeasures().GetItem(2)->Name(), "M2");
    EXPECT_EQ(read->EEEmeasures().GetItem(2)->KwhSavings(), 3000);
    // Writing the copy again must give the same text, which also covers the stored values not
    // checked one by one above.
    EXPECT_EQ(read->GetValues(), text);
}

TEST_F(CustomProject, EveryStoredFieldComesBack)
{
    TOrvPmeCustomProject* source = Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    TOrvPmeCustomProject* fresh = Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    // The fields are taken from StoredFields() instead of being listed here, so the test follows
    // that list when it changes.
    test_support::ExpectFieldsRoundTrip(TOrvPmeCustomProject::StoredFields(), *source, *fresh);
}

TEST_F(CustomProject, NamesAndListTypes)
{
    TOrvPmeCustomProject* refrigeration = Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    TOrvPmeCustomProject* pumping = Main.NewProject(TOrvPmeProjectType::pptPompEFV);
    TOrvPmeCustomProject* ventilation = Main.NewProject(TOrvPmeProjectType::pptVent);
    EXPECT_EQ(ventilation->TypeOfList(), TOrvPmeProjectType::pptOther);
    EXPECT_FALSE(pumping->IsAutonomous());
    EXPECT_TRUE(refrigeration->IsAutonomous());
    EXPECT_EQ(refrigeration->ShortName(), "Module Réfrigération");
    EXPECT_EQ(refrigeration->LongName(), "Module Réfrigération: " + refrigeration->Name());
    // Positions count from 0 in the order of creation, over all types together.
    EXPECT_EQ(pumping->IndexOf(), 1);

    // The French captions are checked first, because from here to the end of the test the language
    // is English. The same project then answers in English, so ShortName is made at the call.
    const test_support::TCaptionLanguageScope english(TOrvLanguage::lgEnglish);
    EXPECT_TRUE(refrigeration->ShortName().endsWith(QStringLiteral("Refrigeration")));
}

TEST_F(CustomProject, SummaryLinesAreKeyedByLibraryStrings)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptVent);
    project->SetName(QStringLiteral("V1"));
    project->NewMeasure(QStringLiteral("A"), QStringLiteral("C"), 20000, 50000);
    // Two measures are added, but the disabled one is not counted: the summary says "Mesures=1".
    project->NewMeasure(QStringLiteral("B"), QStringLiteral("D"), 0, 0)->SetEnabled(false);
    // No cost is set, so the cost cap is half of 0 and the support is 0 $, although 20 000 kWh
    // alone would give 2 000 $.
    EXPECT_EQ(project->GetSummary()->Lines(),
              (QStringList{QStringLiteral("Nom=V1"), QStringLiteral("Description="),
                           QStringLiteral("Catégorie=Ventilation"), QStringLiteral("Valide=Oui"),
                           QStringLiteral("Mesures=1"), QStringLiteral("Appui=0 $"),
                           QStringLiteral("Économies=20000 kWh"), QStringLiteral("Référence=50000 kWh")}));
}

}  // namespace

namespace
{

TEST_F(CustomProject, ListingMarksAnInvalidProjectAndListsItsErrorsLast)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptVent);
    project->SetName(QStringLiteral("V1"));
    // One error is enough to make the project invalid; the second shows that the listing keeps the
    // order in which they were added.
    project->ListErrors().Add(QStringLiteral("Débit absent"));
    project->ListErrors().Add(QStringLiteral("Puissance absente"));
    TOrvvarList listing;
    project->Vlist(listing);
    const QStringList lines = listing.Lines();
    // The line access below needs these entries, and QList does not tolerate an index out of
    // range.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("x Ventilation: V1"))) << lines[0].toStdString();
    const qsizetype id = lines.indexOf(QStringLiteral("XmlID=") + project->XmlID());
    // Without this stop, a missing line would give -1 and the slice below would start at the top
    // of the listing.
    ASSERT_GE(id, 0);
    EXPECT_EQ(lines.mid(id + 1, 3), (QStringList{QStringLiteral("NbErrors=2"),
                                                 QStringLiteral("ListErrors[0]=Débit absent"),
                                                 QStringLiteral("ListErrors[1]=Puissance absente")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("HaveErrors=Oui")));
}

}  // namespace
