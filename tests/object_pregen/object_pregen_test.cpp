// Object pre-generation over the demo project: one object of each kind
// pre-generated from the object editor and in both passes of a run, its
// records and code texts compared with golden files, and the cases where
// existing records, duplicates, answers or counters another program stored
// change what happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/objects/objects_form.h"
#include "generation/code_generation_form.h"
#include "support/app_fixture.h"
#include "support/demo_fixture.h"

namespace vt::test {
namespace {

// The standard members' names: the records a dump shows.
const char* const kStandardProperties = "('ErrorValue','Size','ArraySize','SizeAll','Created')";
const char* const kStandardMethods = "('Clear','ClearAll','Create','Destroy')";
const char* const kStandardEvents = "('OnError','OnCreate','OnDestroy')";

// A value as a dump shows it: each line after "| ", so a final line feed
// shows as a last empty "| " line; null as "<null>".
std::string ShowValue(const data::Field& field) {
    if (field.IsNull()) return " <null>\n";
    const std::string value = field.AsString();
    if (value.find('\n') == std::string::npos) return " " + value + "\n";
    std::string shown = "\n";
    std::size_t start = 0;
    for (std::size_t end; (end = value.find('\n', start)) != std::string::npos; start = end + 1) {
        shown += "    | " + value.substr(start, end - start) + "\n";
    }
    return shown + "    | " + value.substr(start) + "\n";
}

class ObjectPreGenTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The structure check is another command's work; these tests leave it out.
        Settings().PreGenVerify.SetChecked(false);
    }

    static TCodeGenerationForm& Settings() { return *CodeGenerationForm; }
    static data::Database& SubProjectDatabase() { return ProjectForm->SubProjectDatabase; }

    // Shows the object editor on the object, as an opener that names it does.
    void OpenObject(const std::string& name) {
        ObjectsForm->SelectName = name;
        ObjectsForm->Show();
        ASSERT_EQ(ObjectsForm->ObjectsTable.FieldByName("Object_Name").AsString(), name);
        objectIndex = ObjectsForm->ObjectsTable.FieldByName("Object_Index").AsInteger();
    }

    // The object editor's button (first pass) or the run's second object pass.
    void PreGenerate(bool firstPass = true) {
        Settings().PreGenFirstPass = firstPass;
        Act([] { ObjectsForm->PreGenerateButtonClick(); });
        Settings().PreGenFirstPass = true;
    }

    std::string Log() const {
        std::string text;
        for (const ui::Shown& shown : front.Log()) text += ui::Describe(shown) + "\n";
        return text;
    }

    // Every field of the records a select finds, headed by `title` and a field.
    std::string Records(const std::string& title, const std::string& headField, const std::string& sql) {
        data::Query query(&SubProjectDatabase());
        query.AddSQL(sql);
        query.Open();
        std::string text;
        for (query.First(); !query.Eof(); query.Next()) {
            text += "## " + title + " " + query.FieldByName(headField).AsString() + "\n";
            for (int i = 0; i < query.FieldCount(); ++i) {
                text += query.FieldAt(i).FieldName() + ":" + ShowValue(query.FieldAt(i));
            }
        }
        return text;
    }

    std::string Where() const { return " where Object_Index=" + std::to_string(objectIndex); }

    // The object record and its standard members with their parameters.
    std::string Dump() {
        return Records("Objects", "Object_Name", "select * from Objects" + Where()) +
               Records("Properties", "Property_Name",
                       "select * from Properties" + Where() + " and Property_Name in " + kStandardProperties +
                           " order by Property_Index") +
               Records("Methods", "Method_Name",
                       "select * from Methods" + Where() + " and Method_Name in " + kStandardMethods +
                           " order by Method_Index") +
               Records("MethodParameters", "MethodParam_Name",
                       "select * from MethodParameters" + Where() + " and Method_Index in (select Method_Index from "
                       "Methods where Method_Name in " + kStandardMethods + ") order by MethodParam_Index") +
               Records("Events", "Event_Name",
                       "select * from Events" + Where() + " and Event_Name in " + kStandardEvents +
                           " order by Event_Index");
    }

    std::string Field(const std::string& sql) {
        data::Query query(&SubProjectDatabase());
        query.AddSQL(sql);
        query.Open();
        return query.IsEmpty() ? "<none>" : query.FieldAt(0).AsString();
    }

    void Exec(const std::string& sql) { SubProjectDatabase().ExecSQL(sql); }

    std::int64_t objectIndex = 0;
};

struct KindCase {
    const char* kind;
    const char* object;
};

class EveryKind : public ObjectPreGenTest, public ::testing::WithParamInterface<KindCase> {};

// From scratch and again in the first pass, then twice in the second pass.
TEST_P(EveryKind, MatchesGoldenAndIsStableOnRepeat) {
    const KindCase& c = GetParam();
    OpenObject(c.object);

    front.ClearLog();
    PreGenerate();
    std::string golden = "# first pass from the object editor\n" + Log() + Dump();

    const std::string afterFirst = Dump();
    front.ClearLog();
    PreGenerate();
    EXPECT_EQ(Log(), "") << "a repeated first pass shows nothing";
    EXPECT_EQ(Dump(), afterFirst) << "a repeated first pass changes nothing";

    front.ClearLog();
    if (std::string(c.kind) != "Custom") {
        AnswerYes();  // replace the (empty) constructor code
        AnswerYes();  // and the destructor code
    }
    PreGenerate(/*firstPass=*/false);
    EXPECT_EQ(front.PendingAnswers(), 0);
    golden += "# second pass of a run\n" + Log() +
              Records("Objects", "Object_Name",
                      "select Object_Name, Constructor_Defn, Constructor_Code, Constructor_Params, Ancestor_Params, "
                      "Destructor_Defn, Destructor_Code from Objects" + Where());

    front.ClearLog();
    PreGenerate(/*firstPass=*/false);
    EXPECT_EQ(Log(), "") << "generated texts equal to the stored ones need no question";

    ExpectGolden(golden, std::string("object_pregen/") + c.kind + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Demo, EveryKind,
                         ::testing::Values(KindCase{"Wrapper", "TZStream"}, KindCase{"MultiWrapper", "TGzHeaderList"},
                                           KindCase{"DynamicWrapper", "TZDictionary"},
                                           KindCase{"Interface", "TZCompressor"}, KindCase{"Custom", "TGzFile"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ObjectPreGenTest, DuplicateStandardMembersAreReportedAndLeftAlone) {
    OpenObject("TGzFile");
    for (int i = 0; i < 2; ++i) {
        Exec("insert into Properties (Object_Index, Property_Name) values (" + std::to_string(objectIndex) +
             ", 'ErrorValue')");
        Exec("insert into Events (Object_Index, Event_Name) values (" + std::to_string(objectIndex) + ", 'OnError')");
    }
    front.ClearLog();
    PreGenerate();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ERROR: Multiple __property detected: TGzFile::ErrorValue",
                                                    "ERROR: Multiple event detected: TGzFile::OnError()"}));
    EXPECT_EQ(Field("select count(*) from Properties" + Where() + " and Property_Type=''"), "2");
    EXPECT_EQ(Field("select count(*) from Events" + Where() + " and Event_Type=''"), "2");
}

// A Size that is a member of the structure stays as the user made it, and
// SizeAll adds up the structures' own sizes.
TEST_F(ObjectPreGenTest, MultiWrapperKeepsMembersOfAnotherMode) {
    OpenObject("TGzHeaderList");
    const std::string key = std::to_string(objectIndex);
    Exec("insert into Properties (Object_Index, Property_Name, Property_Mode, Property_Type) values (" + key +
         ", 'Size', 'Member', 'int')");
    Exec("insert into Properties (Object_Index, Property_Name, Property_Mode, Property_Type) values (" + key +
         ", 'ArraySize', 'Member', 'int')");
    Exec("update Objects set Structure_Defn='struct gz_header {\ndword dwSize;\n};'" + Where());
    ObjectsForm->ObjectsTable.Refresh();
    front.ClearLog();
    PreGenerate();

    EXPECT_EQ(Messages().size(), 5u) << Log();  // ErrorValue, OnError, SizeAll, Clear(), ClearAll()
    EXPECT_EQ(Field("select Property_Type from Properties" + Where() + " and Property_Name='Size'"), "int");
    EXPECT_EQ(Field("select Property_Type from Properties" + Where() + " and Property_Name='ArraySize'"), "int");
    EXPECT_EQ(Field("select FGet_Code from Properties" + Where() + " and Property_Name='SizeAll'"),
              "dword __fastcall TGzHeaderList::FGetSizeAll()\n{\ndword temp = 0;\n"
              "for (dword i=0;i<fArraySize;i++) temp += fgz_header[i].dwSize;\nreturn temp;\n}\n");
    const std::string clear = Field("select CPP_Code from Methods" + Where() + " and Method_Name='Clear'");
    EXPECT_NE(clear.find("ZeroMemory( &fgz_header[pArrayIndex], sizeof(gz_header) );\n"
                         "fgz_header[pArrayIndex].dwSize = sizeof(gz_header);\n}\n"),
              std::string::npos)
        << clear;
    EXPECT_NE(Field("select CPP_Code from Methods" + Where() + " and Method_Name='ClearAll'")
                  .find("for (dword i=0;i<fArraySize;i++) fgz_header[i].dwSize = sizeof(gz_header);\n}\n"),
              std::string::npos);
}

// A DynamicWrapper's Size of mode Member is the user's, unless it is the one
// Auto-Insert Properties binds to dwSize: that one becomes the standard Size.
TEST_F(ObjectPreGenTest, DynamicWrapperTakesTheSizeBoundToDwSizeAsItsOwn) {
    const struct {
        const char* memberName;
        const char* mode;  // after the pre-generation
        bool allocates;
    } cases[] = {{"dwSize", "Custom", true}, {"dwLength", "Member", false}};
    for (const auto& c : cases) {
        OpenObject("TZDictionary");
        Exec("delete from Properties" + Where() + " and Property_Name='Size'");
        Exec("insert into Properties (Object_Index, Property_Name, Property_Mode, Property_Type, Member_Name) values (" +
             std::to_string(objectIndex) + ", 'Size', 'Member', 'unknown', '" + c.memberName + "')");
        PreGenerate();
        const std::string size = " and Property_Name='Size'";
        EXPECT_EQ(Field("select Property_Mode from Properties" + Where() + size), c.mode) << c.memberName;
        EXPECT_EQ(Field("select FSet_Code from Properties" + Where() + size).find("new byte[block]") != std::string::npos,
                  c.allocates)
            << c.memberName;
        EXPECT_EQ(Field("select Member_Name from Properties" + Where() + size), c.allocates ? "" : c.memberName);
        ObjectsForm->Hide();
    }
}

TEST_F(ObjectPreGenTest, ClearWithTwoParametersIsReported) {
    OpenObject("TGzHeaderList");
    PreGenerate();
    const std::string clearKey = Field("select Method_Index from Methods" + Where() + " and Method_Name='Clear'");
    Exec("insert into MethodParameters (Object_Index, Method_Index, MethodParam_Name) values (" +
         std::to_string(objectIndex) + ", " + clearKey + ", 'Extra')");
    front.ClearLog();
    PreGenerate();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ERROR: Multiple method params detected: TGzHeaderList::Clear()"}));
    EXPECT_EQ(Field("select MethodParam_Name from MethodParameters where Method_Index=" + clearKey +
                    " order by MethodParam_Index"),
              "ArrayIndex");
}

TEST_F(ObjectPreGenTest, WrapperSizeKeepsTheUsersEdits) {
    OpenObject("TZStream");
    PreGenerate();
    Exec("update Properties set Property_Description='Mine'" + Where() + " and Property_Name='Size'");
    PreGenerate();
    EXPECT_EQ(Field("select Property_Description from Properties" + Where() + " and Property_Name='Size'"), "Mine");
}

TEST_F(ObjectPreGenTest, OldInterfaceKindIsRewrittenAndGetsItsMembers) {
    OpenObject("TGzFile");
    Exec("update Objects set Object_Type='COM Interface'" + Where());
    ObjectsForm->ObjectsTable.Refresh();
    front.ClearLog();
    PreGenerate();
    EXPECT_EQ(Field("select Object_Type from Objects" + Where()), "Interface");
    EXPECT_EQ(Messages().size(), 7u) << Log();
    EXPECT_EQ(Messages().back(), "Adding Event:  'TGzFile::OnDestroy() [INTERFACE]' to database");
}

// The property cascade with the see-also option: an interface's Created gets
// Create() and Destroy() on lines of their own whatever its list ended with,
// and the list passes the check without a question.
TEST_F(ObjectPreGenTest, CreatedSeeAlsoGetsNoEmptyLineAndPassesTheCheck) {
    OpenObject("TZCompressor");
    PreGenerate();
    const std::string created = Where() + " and Property_Name='Created'";
    const std::string lifetime = "\nTZCompressor::Create()\nTZCompressor::Destroy()";
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"", "TZCompressor" + lifetime},
        {"TZStream", "TZCompressor\nTZStream" + lifetime},
        {"TZStream\n", "TZCompressor\nTZStream" + lifetime},
    };
    Settings().PreGenSeeAlso.SetChecked(true);
    for (const auto& c : cases) {
        Exec("update Properties set See_Also='" + c.before + "'" + created);
        Settings().PreGenAbort.SetChecked(false);
        front.ClearLog();
        Act([] { ObjectsForm->PreGenPropertiesClick(); });
        EXPECT_EQ(Field("select See_Also from Properties" + created), c.after) << c.before;
        EXPECT_EQ(ModalForms(), std::vector<std::string>{}) << c.before << "\n" << Log();
        EXPECT_FALSE(Settings().PreGenAbort.Checked()) << c.before;
    }
}

TEST_F(ObjectPreGenTest, DeclinedConstructorKeepsTheStoredTexts) {
    OpenObject("TZStream");
    Exec("update Objects set Constructor_Code='mine', Constructor_Params='P', Constructor_Defn='D'" + Where());
    ObjectsForm->ObjectsTable.Refresh();
    AnswerNo();   // constructor
    AnswerYes();  // destructor
    PreGenerate(/*firstPass=*/false);
    EXPECT_EQ(Field("select Constructor_Code||Constructor_Params||Constructor_Defn from Objects" + Where()), "minePD");
    EXPECT_EQ(Field("select Destructor_Code from Objects" + Where()), "__fastcall TZStream::~TZStream()\n{\n");
}

// Another program's trigger raises Num_Properties itself when a property is
// inserted, so the object record's post inside the insertion of ErrorValue
// finds the counter changed and is refused. Nothing of the insertion stays,
// and the record being edited holds what is stored: closing the editor
// posts no raised counter.
TEST_F(ObjectPreGenTest, AnInsertionWhoseObjectPostIsRefusedLeavesTheObjectAsStored) {
    OpenObject("TZStream");
    const std::string counted = "select Num_Properties from Objects" + Where();
    const std::string rows = "select count(*) from Properties" + Where();
    ASSERT_EQ(Field(counted), Field(rows));
    const std::string before = Field(counted);
    Exec("create trigger other_program after insert on Properties begin update Objects set"
         " Num_Properties=Num_Properties+1 where Object_Index=new.Object_Index; end");
    front.ClearLog();
    PreGenerate();
    ASSERT_EQ(Messages().size(), 1u) << Log();
    EXPECT_EQ(Messages().front(),
              "The record 'TZStream' was changed or removed by another program: the changes were not saved");
    EXPECT_EQ(ObjectsForm->ObjectsTable.FieldByName("Num_Properties").AsString(), before);
    ObjectsForm->Hide();
    EXPECT_EQ(Field(counted), before);
    EXPECT_EQ(Field(rows), before);
}

// Counters another program stored out of range or as no number: the editor
// shows them as stored, and the insertion that would raise one is refused by
// a message naming the object and the field; no property is added and the
// counter stays as stored, also once the editor is closed.
TEST_F(ObjectPreGenTest, ACounterThatIsNoCountOrCannotBeRaisedRefusesTheInsertion) {
    const std::string field = "The field Num_Properties of 'TZStream' holds ";
    const std::string noCount = ", which is not a count: correct it before adding or deleting what it counts.";
    const struct {
        const char* stored;  // as SQL
        std::string refusal;
        const char* label;
    } cases[] = {
        {"9223372036854775807",
         field + "9223372036854775807, which cannot be raised: correct it before adding what it counts.",
         "9223372036854775807 Properties"},
        {"1e20", field + "'1.0e+20'" + noCount, "1.0e+20 Properties"},
        {"'lots'", field + "'lots'" + noCount, "lots Properties"},
    };
    OpenObject("TZStream");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Exec(std::string("update Objects set Num_Properties=") + c.stored + Where());
        const std::string stored = Field("select quote(Num_Properties) from Objects" + Where());
        const std::string rows = Field("select count(*) from Properties" + Where());
        ObjectsForm->Show();
        ObjectsForm->ObjectsTable.Refresh();
        ObjectsForm->Repaint();
        EXPECT_EQ(ObjectsForm->PropertiesLabel.Caption(), c.label);
        front.ClearLog();
        PreGenerate();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal}) << Log();
        ObjectsForm->Hide();
        EXPECT_EQ(Field("select quote(Num_Properties) from Objects" + Where()), stored);
        EXPECT_EQ(Field("select count(*) from Properties" + Where()), rows);
    }
}

TEST_F(ObjectPreGenTest, PlaceholderDescriptionAsksAndNoStopsTheRun) {
    OpenObject("TGzFile");
    Exec("update Objects set Object_Description='The TGzFile object is used to ...'" + Where());
    ObjectsForm->ObjectsTable.Refresh();
    Settings().PreGenObjects.SetChecked(false);
    Settings().PreGenDescription.SetChecked(true);
    front.ClearLog();
    AnswerNo();  // modify?
    AnswerNo();  // continue?
    PreGenerate();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The Description for the 'TGzFile' Object is possibly invalid..."
                                                    "\nDescription:\nThe TGzFile object is used to ..."}));
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Modify This Description?", "Continue Pre-Generation?"}));
    EXPECT_TRUE(Settings().PreGenAbort.Checked());
}

}  // namespace
}  // namespace vt::test
