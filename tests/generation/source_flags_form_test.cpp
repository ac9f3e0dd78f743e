// The flags editor form writer and the package files stub: which objects get
// a form, the group boxes and check boxes of the form's text, the outside
// converter found on PATH (a stand-in script here) and its absence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "generation/flags_form_writer.h"
#include "generation/source_support.h"

namespace vt::generation {
namespace {

using Lines = std::vector<std::string>;

// Puts a folder in front of PATH for the test's life.
class PathPrefix {
public:
    // Saves PATH as it was (an empty string when it is unset) and puts the folder first with a ':'
    // separator, overwriting the value. The destructor writes the saved value back, so a PATH that
    // was unset comes back as an empty PATH rather than unset.
    explicit PathPrefix(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", (folder + ":" + old_).c_str(), 1);
    }
    ~PathPrefix() { ::setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

class FlagsFormTest : public ::testing::Test {
protected:
    FlagsFormTest() {
        // The stand-in converter keeps the text it was given as the form file.
        demo.scratch.WriteFile("bin/convert.exe", "#!/bin/sh\ncp \"$1\" \"${1%.TXT}.DFM\"\n");
        // owner_all includes the execute bit; without it the script cannot be run from PATH and
        // every test expecting a DFM would see the converter error instead.
        std::filesystem::permissions(demo.scratch.Path("bin/convert.exe"), std::filesystem::perms::owner_all);
        // Creates the source folder up front so that saving succeeds; the missing-folder test
        // removes it again to see the failure path.
        std::filesystem::create_directories(Folder());
    }
    std::string Folder() const { return demo.SourcePath("ZLib/Source"); }
    // A file of the source folder as the status lines name it: its path on this machine.
    std::string Shown(const std::string& file) const { return demo.layout.outputDir + "/source/ZLib/Source/" + file; }

    // Gen_Property_Editor is set to true here, which is what the no-editor test lacks on its demo
    // object.
    std::int64_t AddObject(const std::string& name) {
        return test::AddRecord(demo, "Objects", {{"Object_Name", name}, {"Object_Type", "Custom"},
                                                 {"Gen_Property_Editor", true}, {"Do_Not_Generate", false}});
    }
    // Num_Flags is kept equal to the number of flag records added. Each flag description carries
    // an apostrophe and a CR LF, which the expected hints show stripped ("Itsthe A_FLAG.").
    void AddProperty(std::int64_t object, const std::string& name, const Lines& flags, const std::string& hint = "") {
        const std::int64_t p = test::AddRecord(
            demo, "Properties", {{"Object_Index", object}, {"Property_Name", name}, {"Property_Type", "dword"},
                                 {"Property_Description", hint}, {"Num_Flags", static_cast<int>(flags.size())},
                                 {"Do_Not_Generate", false}});
        for (const std::string& flag : flags) {
            test::AddRecord(demo, "PropertyFlags", {{"Object_Index", object}, {"Property_Index", p},
                                                    {"PropertyFlag_Name", flag},
                                                    {"PropertyFlag_Description", "It's\r\nthe " + flag + "."},
                                                    {"Do_Not_Generate", false}});
        }
    }
    // Reads the converted form from the output tree and splits it on CR LF into lines.
    Lines Form(const std::string& object) {
        return test::FileLines(demo.scratch.ReadFile("demo/output/source/ZLib/Source/" + object + ".DFM"));
    }

    test::DemoProject demo;
    PathPrefix path{demo.scratch.Path("bin")};
};

TEST_F(FlagsFormTest, ObjectsWithoutAnEditorFlagGetNothing) {
    demo.SelectObject("TZStream");
    // The status list must stay completely empty: not even a save line is reported for an object
    // that does not get a form.
    GenerateObjectDFM(demo.run);

    EXPECT_TRUE(demo.Status.empty());
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/TZStream.DFM"));
}

TEST_F(FlagsFormTest, GroupBoxesStackByTheirCheckBoxesAndEveryPropertyCountsInTheTabOrder) {
    const std::int64_t o = AddObject("TForm");
    AddProperty(o, "P1", {"B_FLAG", "A_FLAG"}, "The 'first'\nproperty.");
    AddProperty(o, "P2", {});
    AddProperty(o, "P3", {"C_FLAG"});
    demo.SelectObject("TForm");

    GenerateObjectDFM(demo.run);

    EXPECT_EQ(demo.Status, Lines{"Saving File: " + Shown("TForm.DFM")});
    // The intermediate .TXT is removed once the converter has produced the .DFM.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/TForm.TXT"));
    const Lines form = Form("TForm");
    // 15 head lines. P1 takes 10 group-box lines, 2 check boxes of 12 lines each, and its "end",
    // so 35. P2 has no flags and gets no box. P3 takes 10 + 12 + 1 = 23. One closing "end"
    // follows, giving 74 lines in all.
    ASSERT_EQ(form.size(), 15u + 10 + 12 * 2 + 1 + 10 + 12 + 1 + 1);
    EXPECT_EQ(form[0], "object FormEditor: TForm");
    EXPECT_EQ(form[7], "  Caption = 'TForm Editor'");
    // The hint loses its quotes and its line break: "The 'first'\nproperty." becomes "The
    // firstproperty.".
    EXPECT_EQ(Lines(form.begin() + 15, form.begin() + 25),
              (Lines{"  object P1: TGroupBox", "    Left = 16", "    Top = 8", "    Width = 561", "    Height = 281",
                     "    Hint = 'The firstproperty.'", "    Caption = 'Select the flags for the TForm.P1 property...'",
                     "    ParentShowHint = False", "    ShowHint = True", "    TabOrder = 0"}));
    // A_FLAG is written first although it was added after B_FLAG.
    EXPECT_EQ(Lines(form.begin() + 25, form.begin() + 37),
              (Lines{"    object A_FLAG: TCheckBox", "      Left = 8", "      Top = 8", "      Width = 265",
                     "      Height = 17", "      Hint = 'Itsthe A_FLAG.'", "      AllowGrayed = True",
                     "      Caption = 'A_FLAG'", "      ParentShowHint = False", "      ShowHint = True",
                     "      TabOrder = 0", "    end"}));
    // The second check box sits 16 below the first: 8 + 16 = 24.
    EXPECT_EQ(form[39], "      Top = 24");
    EXPECT_EQ(form[49], "  end");
    EXPECT_EQ(form[50], "  object P3: TGroupBox");
    // P3's box starts below P1's check boxes: 8 + 2 × 16 = 40.
    EXPECT_EQ(form[52], "    Top = 40");
    // TabOrder is 2 although P2 got no box, so every property takes a tab index.
    EXPECT_EQ(form[59], "    TabOrder = 2");
    EXPECT_EQ(form.back(), "end");
}

TEST_F(FlagsFormTest, AnExistingFormIsReplaced) {
    AddObject("TForm");
    // With a form already present, the status verb changes from "Saving" to "Replacing".
    demo.scratch.WriteFile("demo/output/source/ZLib/Source/TForm.DFM", "old");
    demo.SelectObject("TForm");

    GenerateObjectDFM(demo.run);

    EXPECT_EQ(demo.Status, Lines{"Replacing File: " + Shown("TForm.DFM")});
    EXPECT_EQ(Form("TForm").back(), "end");
}

TEST_F(FlagsFormTest, AMissingConverterIsReportedAndTheTextFileStillGoes) {
    AddObject("TForm");
    demo.SelectObject("TForm");

    // The second argument names the converter to run. This name is found nowhere on PATH, so the
    // save line is followed by a conversion error, and the .TXT is still removed.
    GenerateObjectDFM(demo.run, "vt-no-such-converter.exe");

    EXPECT_EQ(demo.Status, (Lines{"Saving File: " + Shown("TForm.DFM"),
                                  "Error: Could not Convert text file '" + Shown("TForm.TXT") + "' to dfm file '" +
                                      Shown("TForm.DFM") + "'"}));
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/TForm.TXT"));
}

TEST_F(FlagsFormTest, AMissingFolderIsNotCreatedAndTheConverterIsNotRun) {
    AddObject("TForm");
    // With the folder gone, saving the .TXT fails, so the converter never runs. The status still
    // opens with the DFM save line, and the folder must not be recreated.
    std::filesystem::remove_all(Folder());
    demo.SelectObject("TForm");

    GenerateObjectDFM(demo.run);

    EXPECT_EQ(demo.Status, (Lines{"Saving File: " + Shown("TForm.DFM"),
                                  "Error: Could not Save file '" + Shown("TForm.TXT") + "'"}));
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST(PackageFilesTest, OnlyReportsItself) {
    test::DemoProject demo;
    GeneratePackageFiles(demo.run);

    EXPECT_EQ(demo.Status, Lines{"Generating Package Files"});
    EXPECT_EQ(demo.Progress, Lines{"Generating Package Files"});
}

}  // namespace
}  // namespace vt::generation
