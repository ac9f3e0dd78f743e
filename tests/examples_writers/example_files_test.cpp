// What the files make of their inputs: the debug option's lines, the fixed
// and growing line counts, the form class list's edge cases, and the
// sub-project's version in the version information.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "example_support.h"

namespace vt::examples {
namespace {

using text::StringList;

// The lines (from 1) of the project file that the debug option changes.
struct DebugLines {
    // The version passed to Write (1, 3, 4 or 5); it also picks .MAK or .BPR.
    int version;
    // Line numbers count from 1 and name the lines where the debug output differs from the release
    // output.
    std::set<int> changed;
};

class ExampleDebugTest : public ExampleTest, public ::testing::WithParamInterface<DebugLines> {};

// GzView has one form class, so the version 1 lists take one line each.
TEST_P(ExampleDebugTest, ChangesOnlyTheFlagLines) {
    const int version = GetParam().version;
    const std::string project = ProjectExtension(version);
    // The release result is read before the debug write because both writes go to the same path.
    Write("GzView", version, false);
    const StringList release = Lines(Read("GzView", version, project));
    const std::string releaseSource = Read("GzView", version, ".CPP");
    Write("GzView", version, true);
    const StringList debug = Lines(Read("GzView", version, project));

    // Equal sizes mean the debug option only rewrites lines and never adds or drops any.
    ASSERT_EQ(release.size(), debug.size());
    std::set<int> changed;
    for (std::size_t i = 0; i < release.size(); ++i) {
        if (release[i] != debug[i]) changed.insert(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(changed, GetParam().changed);
    EXPECT_EQ(Read("GzView", version, ".CPP"), releaseSource);
    if (version != 1) {
        EXPECT_NE(std::find(debug.begin(), debug.end(), "Debug=0"), debug.end());
    }
}

// Version 5 expects no changed line, so its project text is the same with and without the debug
// option.
INSTANTIATE_TEST_SUITE_P(EveryVersion, ExampleDebugTest,
                         ::testing::Values(DebugLines{1, {18, 20, 24, 27}}, DebugLines{3, {33, 39, 41, 43}},
                                           DebugLines{4, {36, 37, 40, 42, 44}}, DebugLines{5, {}}),
                         [](const auto& info) { return "BCB" + std::to_string(info.param.version); });

TEST_F(ExampleTest, TheVersion1FlagsFollowTheDebugOption) {
    Write("GzView", 1, true);
    const StringList debug = Lines(Read("GzView", 1, ".MAK"));
    EXPECT_EQ(debug[17], "CFLAG1 = -Od -Hc -w -k -r- -y -v -vi- -c -a4 -b- -w-par -w-inl -Vx -Ve -x");
    EXPECT_EQ(debug[19], "   -H=$(BCB)\\lib\\vcld.csm");
    EXPECT_EQ(debug[23], "   -v -$Y -$W -$O- -JPHNV -M");
    EXPECT_EQ(debug[26], "   -aa -Tpe -x -v -V4.0");
}

// Line counts for one and for three form classes; the version 1 source
// includes the class library once, the others twice.
TEST_F(ExampleTest, ProjectFilesKeepTheirLengthAndSourcesGrowByTwoLinesPerForm) {
    struct Case {
        int version;
        std::size_t projectLines1, projectLines3, sourceLines1;
    };
    // Only version 1 grows, from 61 to 65 lines, because each of its OBJFILES and RESDEPEN lists
    // puts one entry on each line. Each source gains four lines, a USEFORM and a CreateForm for
    // each of the two extra forms: 25 becomes 29.
    for (const Case& c : {Case{1, 61, 65, 22}, Case{3, 173, 173, 25}, Case{4, 190, 190, 25}, Case{5, 91, 91, 25}}) {
        Set("GzView", "Linked_Files", "TViewForm");
        Write("GzView", c.version);
        EXPECT_EQ(Lines(Read("GzView", c.version, ProjectExtension(c.version))).size(), c.projectLines1) << c.version;
        EXPECT_EQ(Lines(Read("GzView", c.version, ".CPP")).size(), c.sourceLines1) << c.version;

        // The trailing newline adds no entry: the counts are the same as for exactly three forms.
        Set("GzView", "Linked_Files", "TViewForm\nTHeaderForm\nTAboutForm\n");
        Write("GzView", c.version);
        EXPECT_EQ(Lines(Read("GzView", c.version, ProjectExtension(c.version))).size(), c.projectLines3) << c.version;
        EXPECT_EQ(Lines(Read("GzView", c.version, ".CPP")).size(), c.sourceLines1 + 4) << c.version;
    }
}

// Only the last entry of a version 1 list ends without MAKE's continuation.
TEST_F(ExampleTest, TheVersion1ListsContinueUpToTheirLastEntry) {
    Set("GzView", "Linked_Files", "TViewForm\nTHeaderForm\nTAboutForm");
    Write("GzView", 1);
    const StringList make = Lines(Read("GzView", 1, ".MAK"));
    EXPECT_EQ(StringList(make.begin() + 8, make.begin() + 18),
              (StringList{"OBJFILES = GzView.obj \\", "   \"..\\Source\\TViewForm.obj\" \\",
                          "   \"..\\Source\\THeaderForm.obj\" \\", "   \"..\\Source\\TAboutForm.obj\"",
                          "RESFILES = GzView.res", "DEFFILE =", "RESDEPEN = $(RESFILES) \\",
                          "   \"..\\Source\\TViewForm.dfm\" \\", "   \"..\\Source\\THeaderForm.dfm\" \\",
                          "   \"..\\Source\\TAboutForm.dfm\""}));
}

// How the lines of Linked_Files become form classes: the make file names each
// entry as written, the source drops its first character for the variable.
struct FormCase {
    const char* name;
    const char* linkedFiles;
    const char* objFiles;  // the version 3 OBJFILES line
    StringList useForms;
    StringList createForms;
};

class ExampleFormListTest : public ExampleTest, public ::testing::WithParamInterface<FormCase> {};

// In the version 3 source, with n form classes the file has 23 + 2n lines, the USEFORM lines start
// at index 7 and the CreateForm lines at 14 + n. For n = 3 that is 29 lines, USEFORM at 7 to 9 and
// CreateForm at 17 to 19.
TEST_P(ExampleFormListTest, NamesEachEntryInOrder) {
    const FormCase& c = GetParam();
    Set("GzView", "Linked_Files", c.linkedFiles);
    Write("GzView", 3);

    const StringList project = Lines(Read("GzView", 3, ".BPR"));
    EXPECT_EQ(project[16], c.objFiles);
    const StringList source = Lines(Read("GzView", 3, ".CPP"));
    const std::size_t n = c.useForms.size();
    ASSERT_EQ(source.size(), 23 + 2 * n);
    EXPECT_EQ(StringList(source.begin() + 7, source.begin() + 7 + static_cast<long>(n)), c.useForms);
    EXPECT_EQ(StringList(source.begin() + 14 + static_cast<long>(n), source.begin() + 14 + static_cast<long>(2 * n)),
              c.createForms);
}

// The cases trace the rule: "MainForm" keeps its name in OBJFILES, but the source writes "T" plus
// "ainForm". A blank middle line still yields an entry, with "T" and an empty variable. A final
// "\r\n" yields none.
INSTANTIATE_TEST_SUITE_P(
    LinkedFiles, ExampleFormListTest,
    ::testing::Values(
        FormCase{"OneLine", "TMainForm", "OBJFILES = GzView.obj ..\\Source\\TMainForm.obj",
                 {"USEFORM(\"..\\Source\\TMainForm.CPP\", MainForm);"},
                 {"        Application->CreateForm(__classid(TMainForm), &MainForm);"}},
        FormCase{"FinalLineBreak", "TMainForm\r\n", "OBJFILES = GzView.obj ..\\Source\\TMainForm.obj",
                 {"USEFORM(\"..\\Source\\TMainForm.CPP\", MainForm);"},
                 {"        Application->CreateForm(__classid(TMainForm), &MainForm);"}},
        FormCase{"EmptyLineBetween", "TMainForm\n\nTAboutForm\n",
                 "OBJFILES = GzView.obj ..\\Source\\TMainForm.obj ..\\Source\\.obj ..\\Source\\TAboutForm.obj",
                 {"USEFORM(\"..\\Source\\TMainForm.CPP\", MainForm);", "USEFORM(\"..\\Source\\T.CPP\", );",
                  "USEFORM(\"..\\Source\\TAboutForm.CPP\", AboutForm);"},
                 {"        Application->CreateForm(__classid(TMainForm), &MainForm);",
                  "        Application->CreateForm(__classid(T), &);",
                  "        Application->CreateForm(__classid(TAboutForm), &AboutForm);"}},
        FormCase{"NoLeadingT", "MainForm", "OBJFILES = GzView.obj ..\\Source\\MainForm.obj",
                 {"USEFORM(\"..\\Source\\TainForm.CPP\", ainForm);"},
                 {"        Application->CreateForm(__classid(TainForm), &ainForm);"}},
        FormCase{"OneLetter", "T", "OBJFILES = GzView.obj ..\\Source\\T.obj", {"USEFORM(\"..\\Source\\T.CPP\", );"},
                 {"        Application->CreateForm(__classid(T), &);"}},
        FormCase{"OnlyBlanks", "   ", "OBJFILES = GzView.obj ..\\Source\\   .obj",
                 {"USEFORM(\"..\\Source\\T  .CPP\",   );"}, {"        Application->CreateForm(__classid(T  ), &  );"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExampleTest, AnEmptySubProjectVersionLeavesTheBareV) {
    // The version is emptied in the project database's SubProjects row, and every text built from
    // it keeps only "ZLib v".
    demo.ExecProject("update SubProjects set SubProject_Version='' where SubProject_Name='ZLib'");
    for (const int version : {3, 5}) {
        Write("ChecksumDemo", version);
        const StringList project = Lines(Read("ChecksumDemo", version, ".BPR"));
        for (const char* line : {"FileDescription=ZLib v", "ProductName=ZLib v - ChecksumDemo",
                                        "Comments=ZLib v - ChecksumDemo", "InternalName=ChecksumDemo"}) {
            EXPECT_NE(std::find(project.begin(), project.end(), line), project.end()) << version << ": " << line;
        }
    }
}

}  // namespace
}  // namespace vt::examples
