/*
 * Checks a grid of key and value rows that is filled from an XML configuration or by code. A row
 * carries a visible key, a value and a TItemProp with its internal name, pick list, edit mask and
 * other properties; much of the access goes through that name. The tests load or build rows,
 * change values by row or by name, and compare the resulting "key=value" lines or the saved
 * "name=value" lines. Several operations depend on the current row, so the tests select it with
 * SetRow beforehand.
 */
#include "framework/controls/value_list_editor.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString Fixture(const QString& name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/controls/") + name;
}

// A grid configured with the named configuration of the main fixture.
class ValueListEditorTest : public ::testing::Test
{
protected:
    // LoadConfig reads the file set just before it. Naming the main fixture again on each call
    // lets a test return to it after trying another file.
    void Load(const QString& configuration)
    {
        FEditor.SetConfigFileName(Fixture("value_editor.xml"));
        FEditor.LoadConfig(configuration);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < FEditor.RowCount(); ++row)
            names << FEditor.ItemProps(row).Name();
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so each starts with an empty grid.
    TKestoValueListEditor FEditor;
};

// Rows "A", "B", "C" named a, b, c, with values 1, 2, 3.
void FillAbc(TKestoValueListEditor& editor)
{
    // Keys are upper case and names lower case, so a test can tell which of the two a call
    // matched. The values 1 to 3 come from the row index and assume that the grid was empty.
    for (const char* name : {"a", "b", "c"}) {
        const int row = editor.InsertRow(QString(name).toUpper(), QString(), true);
        editor.ItemProps(row).SetName(name);
        editor.SetRowValue(row, QString::number(row + 1));
    }
}

}  // namespace

TEST_F(ValueListEditorTest, LoadConfigAddsOneRowPerElementOfEveryConfigurationOfThatName)
{
    Load("Zone");
    EXPECT_EQ(Names(), QStringList({"ZoneName", "Area", "Color", "Mode", "Lock", "Zero", "Empty",
                                    "Comment"}));
    EXPECT_EQ(FEditor.Keys(1), "Surface (m²)");
    // Strings() shows the key, not the name, and a row without a value keeps its trailing equals
    // sign.
    EXPECT_EQ(FEditor.Strings().Lines().first(), "Nom de la zone=");
    EXPECT_EQ(FEditor.ItemProps(1).EditMask(), "!999;1;_");
    EXPECT_EQ(FEditor.ItemProps(0).EditMask(), "");
    EXPECT_EQ(FEditor.Row(), 0);

    // Configuration names are compared exactly; a configuration without one is never loaded.
    Load("zone");
    EXPECT_EQ(Names(), QStringList({"Other"}));
    Load("");
    // Loading replaces the earlier rows, so a name that matches nothing leaves an empty grid with
    // -1 as its current row.
    EXPECT_EQ(FEditor.RowCount(), 0);
    EXPECT_EQ(FEditor.Row(), -1);
}

TEST_F(ValueListEditorTest, OnlyCapitalYCapitalOAndOneMakeARowReadOnly)
{
    Load("Zone");
    const struct
    {
        const char* name;
        bool readOnly;
    } cases[] = {
        {"ZoneName", false},  // no attribute
        {"Area", true},       // "Y"
        {"Color", false},     // "y"
        {"Mode", true},       // "O"
        {"Lock", true},       // "1"
        {"Zero", false},      // "0"
        {"Empty", false},     // ""
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FEditor.ItemProps(FEditor.GetIndexOfName(c.name)).ReadOnly(), c.readOnly);
    }
}

TEST_F(ValueListEditorTest, PickListsComeFromTheListTextOrFromANamedListOfListes)
{
    Load("Zone");
    const struct
    {
        const char* name;
        QStringList items;
        TEditStyle style;
    } cases[] = {
        {"Mode", {"a", "b", "c"}, TEditStyle::esPickList},
        {"Color", {"Rouge", "Vert", "Bleu"}, TEditStyle::esPickList},
        {"Empty", {}, TEditStyle::esSimple},  // "@Missing" names no list
        {"ZoneName", {}, TEditStyle::esSimple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TStringList* pickList = FEditor.GetPickListOfName(c.name);
        // A row without choices gives an empty list; null is for a name that no row has. The
        // assertion ends the test before a null pointer could be read.
        ASSERT_NE(pickList, nullptr);
        EXPECT_EQ(pickList->Lines(), c.items);
        EXPECT_EQ(FEditor.ItemProps(FEditor.GetIndexOfName(c.name)).EditStyle(), c.style);
    }
    EXPECT_EQ(FEditor.GetPickListOfName("Nobody"), nullptr);
}

TEST_F(ValueListEditorTest, RowsWithTheSameDescriptionKeepTheirOwnProperties)
{
    Load("Twins");
    ASSERT_EQ(FEditor.RowCount(), 2);
    // Properties kept by key would collide here, as both rows show the same one; the second row's
    // values would replace the first's.
    const TItemProp& in = FEditor.ItemProps(0);
    const TItemProp& out = FEditor.ItemProps(1);
    EXPECT_EQ(in.Name(), "FlowIn");
    EXPECT_TRUE(in.ReadOnly());
    EXPECT_EQ(in.PickList().Lines(), QStringList({"x", "y"}));
    EXPECT_EQ(in.EditMask(), "");
    EXPECT_EQ(out.Name(), "FlowOut");
    EXPECT_FALSE(out.ReadOnly());
    EXPECT_TRUE(out.PickList().IsEmpty());
    EXPECT_EQ(out.EditMask(), "999");
}

TEST_F(ValueListEditorTest, ADescriptionHoldingEqualsStopsTheConfigurationAtThatRow)
{
    try {
        Load("Broken");
        FAIL() << "no error";
    } catch (const EValueListError& e) {
        EXPECT_EQ(e.Message(), "Key may not contain equals sign (\"=\")");
    }
    // The rows added before the failing one stay; nothing is rolled back.
    EXPECT_EQ(Names(), QStringList({"Before"}));
}

TEST_F(ValueListEditorTest, AnUnreadableConfigurationEmptiesTheRowsAndRaises)
{
    for (const char* file : {"malformed.xml", "no_such_file.xml"}) {
        SCOPED_TRACE(file);
        // This puts rows in the grid first, so that the count of 0 below shows they were removed
        // by the failed load.
        Load("Zone");
        FEditor.SetConfigFileName(Fixture(file));
        EXPECT_THROW(FEditor.LoadConfig("Zone"), EValueListError);
        EXPECT_EQ(FEditor.RowCount(), 0);
    }
}

TEST_F(ValueListEditorTest, EntitiesOfADocumentTypeDeclarationAreNeverExpanded)
{
    FEditor.SetConfigFileName(Fixture("entities.xml"));
    FEditor.LoadConfig("Entities");
    ASSERT_EQ(FEditor.RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_FALSE(FEditor.Keys(row).contains("expanded"));
        EXPECT_FALSE(FEditor.Keys(row).contains("SECRET"));
    }
}

TEST_F(ValueListEditorTest, ByNameAccessFindsTheLastRowOfAnExactName)
{
    TKestoValueListEditor& editor = FEditor;
    EXPECT_EQ(editor.GetIndexOfName("a"), -1);  // no rows
    FillAbc(editor);
    const int twin = editor.InsertRow("B bis", "late", true);
    editor.ItemProps(twin).SetName("b");

    // Rows 1 and 3 are both named "b", and the later one wins for reading and for writing.
    EXPECT_EQ(editor.GetIndexOfName("b"), twin);
    EXPECT_EQ(editor.GetValueOfName("b"), "late");
    EXPECT_EQ(editor.GetIndexOfName("B"), -1);
    EXPECT_EQ(editor.GetIndexOfName(""), -1);
    EXPECT_EQ(editor.GetValueOfName("zz"), "");

    editor.SetValueOfName("b", "new");
    // Writing to an unknown name does nothing: no row is added and no error raised.
    editor.SetValueOfName("zz", "ignored");
    EXPECT_EQ(editor.Strings().Lines(), QStringList({"A=1", "B=2", "C=3", "B bis=new"}));
}

TEST_F(ValueListEditorTest, SetIndexListOfNameTakesAnExistingPickListItemOnly)
{
    Load("Zone");
    // "start" is not in the pick list, yet setting by name accepts it; the list binds only the
    // choice by index.
    FEditor.SetValueOfName("Mode", "start");
    const struct
    {
        int index;
        const char* value;
    } cases[] = {{0, "a"}, {2, "c"}, {3, "c"}, {-1, "c"}, {1, "b"}};
    // The cases share one editor and depend on their order: 3 and -1 are out of range and leave
    // the "c" set by index 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        FEditor.SetIndexListOfName("Mode", c.index);
        EXPECT_EQ(FEditor.GetValueOfName("Mode"), c.value);
    }
    FEditor.SetIndexListOfName("ZoneName", 0);  // empty pick list
    EXPECT_EQ(FEditor.GetValueOfName("ZoneName"), "");
}

TEST_F(ValueListEditorTest, LoadSetsNamedRowsAndSaveListsEveryRowByName)
{
    EXPECT_TRUE(FEditor.Save().IsEmpty());
    FillAbc(FEditor);
    // Lines are matched by exact row name, so "A=10" finds no row although a key "A" exists.
    // Unknown names and lines without an equals sign are skipped. "a=x=y" is cut at the first
    // equals sign, which gives the value "x=y".
    FEditor.Load(TStringList({"c=30", "unknown=5", "no equals sign", "A=10", "a=x=y"}));
    EXPECT_EQ(FEditor.Save().Lines(), QStringList({"a=x=y", "b=2", "c=30"}));

    // Saving into a list replaces its contents, so "old=1" is gone, whereas SaveValues merges.
    TStringList out({"old=1"});
    FEditor.Save(out);
    EXPECT_EQ(out.Lines(), QStringList({"a=x=y", "b=2", "c=30"}));
}

TEST_F(ValueListEditorTest, SaveValuesMergesIntoAnExistingList)
{
    FillAbc(FEditor);
    FEditor.SetValueOfName("b", "");
    // Names match here without regard to case, and the list's spelling is kept: row "c" turns
    // "C=8" into "C=3". "x=0" has no row and stays.
    TStringList out({"x=0", "B=9", "C=8"});
    FEditor.SaveValues(out);
    // "B" is deleted by the empty value, "C" replaced, "a" appended.
    EXPECT_EQ(out.Lines(), QStringList({"x=0", "C=3", "a=1"}));
}

TEST_F(ValueListEditorTest, ValuesSurviveAFileAndAStream)
{
    FillAbc(FEditor);
    // The accented letter makes the round trip test the text encoding as well.
    FEditor.SetValueOfName("a", "Évaporateur");
    QTemporaryDir folder;
    const QString file = folder.filePath("values.txt");
    FEditor.Save(file);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FEditor.Save(buffer);

    TKestoValueListEditor fromFile;
    // Loading values fills rows that already exist by name, so the rows must be built first.
    FillAbc(fromFile);
    fromFile.Load(file);
    EXPECT_EQ(fromFile.Save(), FEditor.Save());

    TKestoValueListEditor fromStream;
    FillAbc(fromStream);
    // Writing left the position at the end of the buffer; without going back there would be
    // nothing to read.
    buffer.seek(0);
    fromStream.Load(buffer);
    EXPECT_EQ(fromStream.Save(), FEditor.Save());

    EXPECT_THROW(fromFile.Load(folder.filePath("missing.txt")), EValueListError);
    EXPECT_THROW(FEditor.Save(folder.filePath("no/such/folder/values.txt")), EValueListError);
}

TEST_F(ValueListEditorTest, InterlockTiesASwitchRowToAValueRowThroughTheCurrentRow)
{
    // The current row decides the direction. On "Value", the switch becomes "0" if the value
    // equals the third argument, else "1". On "Switch", "0" puts the third argument in the value
    // row and "2" puts the fourth, "auto". Text that is not an integer, or another current row,
    // changes nothing.
    const struct
    {
        const char* label;
        const char* current;  // the current row
        const char* currentValue;
        const char* s2;       // how the value row is named in the call
        const char* switchAfter;
        const char* valueAfter;
    } cases[] = {
        {"value differs from s3", "Value", "12", "Value", "1", "12"},
        {"value equals s3", "Value", "0", "Value", "0", "0"},
        {"current row name ignores case", "Value", "7", "VALUE", "1", "7"},
        {"switch off", "Switch", "0", "Value", "0", "0"},
        {"switch on", "Switch", "2", "Value", "2", "auto"},
        {"switch not an integer", "Switch", "oui", "Value", "oui", "start"},
        {"another row", "Other", "1", "Value", "start", "start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TKestoValueListEditor editor;
        for (const char* name : {"Switch", "Value", "Other"}) {
            const int row = editor.InsertRow(name, "start", true);
            editor.ItemProps(row).SetName(name);
        }
        int current = -1;
        ASSERT_TRUE(editor.FindRow(c.current, current));
        editor.SetRowValue(current, c.currentValue);
        // interlock works from the current row, so the edited row has to be selected before the
        // call.
        editor.SetRow(current);
        editor.interlock("Switch", c.s2, "0", "auto");
        EXPECT_EQ(editor.Values("Switch"), c.switchAfter);
        EXPECT_EQ(editor.Values("Value"), c.valueAfter);
    }
}

TEST_F(ValueListEditorTest, ClearPSetsEveryRowWhoseNameBeginsWithThePrefix)
{
    for (const char* name : {"Zone1", "zone2", "Zone3", "Area"}) {
        const int row = FEditor.InsertRow(name, "v", true);
        FEditor.ItemProps(row).SetName(name);
    }
    // The prefix is compared with case, so "zone2" keeps its value. The second argument is the
    // value written to the matching rows.
    FEditor.clearP("Zone", "0");
    EXPECT_EQ(FEditor.Save().Lines(), QStringList({"Zone1=0", "zone2=v", "Zone3=0", "Area=v"}));
}

TEST_F(ValueListEditorTest, KeysAreCheckedAndRowsInsertedBeforeTheCurrentRow)
{
    FillAbc(FEditor);
    FEditor.SetRow(1);
    // With false as last argument the row goes in before the current row 1 and takes its index;
    // the current row moves to 2 and so stays on "B".
    EXPECT_EQ(FEditor.InsertRow("a", "again", false), 1);  // duplicates allowed by default
    EXPECT_EQ(FEditor.Row(), 2);
    EXPECT_EQ(FEditor.Strings().Lines(), QStringList({"A=1", "a=again", "B=2", "C=3"}));

    // "A" and "a" are both present already, and turning the option on does not raise for them; the
    // check comes with later changes.
    FEditor.SetKeyOptions(TKeyOption::keyUnique);
    try {
        // Uniqueness ignores case: "c" conflicts with the existing "C".
        FEditor.InsertRow("c", "", true);
        FAIL() << "no error";
    } catch (const EValueListError& e) {
        EXPECT_EQ(e.Message(), "A key with the name of \"c\" already exists");
    }
    EXPECT_THROW(FEditor.SetKeys(0, "x=y"), EValueListError);
    FEditor.SetKeys(3, "C");  // its own key is no conflict
    EXPECT_EQ(FEditor.RowCount(), 4);

    // Removing a row above the current one shifts it from 2 to 1, still on "B". Three rows remain,
    // so index 3 below is out of range.
    FEditor.DeleteRow(0);
    EXPECT_EQ(FEditor.Row(), 1);
    EXPECT_EQ(FEditor.Keys(FEditor.Row()), "B");
    EXPECT_THROW(FEditor.DeleteRow(3), EValueListError);
}

TEST_F(ValueListEditorTest, RestoreCurrentRowPutsBackTheValueItHadWhenItBecameCurrent)
{
    FillAbc(FEditor);
    // Selecting the row is what records its value "3" for the later restore.
    FEditor.SetRow(2);
    FEditor.SetRowValue(2, "typed");
    FEditor.RestoreCurrentRow();
    EXPECT_EQ(FEditor.RowValue(2), "3");

    // Deleting the current row makes the next one (or the new last one) current, unchanged.
    for (const int current : {1, 2}) {
        SCOPED_TRACE(current);
        TKestoValueListEditor editor;
        FillAbc(editor);
        editor.SetRow(current);
        editor.DeleteRow(current);
        // The remembered value must belong to the new current row. After deleting row 1, a stale
        // "2" from "B" would be written over "C=3".
        editor.RestoreCurrentRow();
        EXPECT_EQ(editor.Row(), 1);
        EXPECT_EQ(editor.Strings().Lines(),
                  current == 1 ? QStringList({"A=1", "C=3"}) : QStringList({"A=1", "B=2"}));
    }
}

TEST_F(ValueListEditorTest, LoadConfigSignalsOneChangeForAllItsRows)
{
    int changing = 0;
    int change = 0;
    QObject::connect(&FEditor, &TKestoValueListEditor::OnStringsChanging, [&] { ++changing; });
    QObject::connect(&FEditor, &TKestoValueListEditor::OnStringsChange, [&] { ++change; });
    Load("Zone");
    // Eight rows are loaded but a single pair of signals is sent, so a listener reacts once to the
    // finished grid.
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(change, 1);
    FEditor.SetValueOfName("Area", "12");
    EXPECT_EQ(change, 2);
}

// The edit style is partly derived: items turn a simple row into a pick list, and clearing them
// turns it back. A style set to esEllipsis is not changed by items.
TEST(TItemProp, PickListItemsSwitchASimpleRowToADropDownAndBack)
{
    TItemProp props;
    props.SetName("Mine");
    EXPECT_EQ(props.EditStyle(), TEditStyle::esSimple);
    props.PickList().Add("one");
    EXPECT_EQ(props.EditStyle(), TEditStyle::esPickList);
    props.PickList().Clear();
    EXPECT_EQ(props.EditStyle(), TEditStyle::esSimple);

    TItemProp source;
    source.SetName("Theirs");
    source.SetEditStyle(TEditStyle::esEllipsis);
    source.PickList().Add("kept");
    source.SetMaxLength(4);
    source.SetReadOnly(true);
    source.SetEditMask("99");
    source.SetKeyDesc("hint");
    // Assign copies the properties checked below but not the name, which identifies the row and
    // stays "Mine".
    props.Assign(source);
    EXPECT_EQ(props.Name(), "Mine");
    EXPECT_EQ(props.EditStyle(), TEditStyle::esEllipsis);  // the button stays with items
    EXPECT_EQ(props.PickList().Lines(), QStringList({"kept"}));
    EXPECT_EQ(props.MaxLength(), 4);
    EXPECT_TRUE(props.ReadOnly());
    EXPECT_EQ(props.EditMask(), "99");
    EXPECT_EQ(props.KeyDesc(), "hint");
}
