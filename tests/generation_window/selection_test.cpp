// Two objects of the same name in the object selection: every run writes the
// record of the entry that is selected, and counts each selected entry.
#include <algorithm>
#include <functional>

#include "help/help_fixture.h"

namespace vt::test {
namespace {

// Fixture with two records of the same object name: SetUp leaves `first` at the earlier entry, and
// `first + 1` at the twin that carries the marker.
class TwinObjectsTest : public HelpRunTest {
protected:
    // TZLibInfo takes TGzFile's name and a marker of its own; the list then
    // shows two "TGzFile" entries, the marked one second.
    void SetUp() override {
        HelpRunTest::SetUp();
        // The renamed record's ancestor and description both hold "TwinMarker", so a written file
        // shows which of the two records the run used.
        Exec("update Objects set Object_Name='TGzFile', Object_Ancestor='TTwinMarker', "
             "Object_Description='The TwinMarker object.' where Object_Name='TZLibInfo'");
        // Hiding and showing the window rebuilds the object list, so it picks up the renamed
        // record.
        form().Hide();
        form().Show();
        // IndexOf gives the first match; the assert then checks that the twin sits right after it.
        first = form().SelectObjectsListBox.Items.IndexOf("TGzFile");
        ASSERT_EQ(form().SelectObjectsListBox.Items[first + 1], "TGzFile");
    }

    // Selects the twins: the first, the second or both.
    void SelectTwins(bool firstTwin, bool secondTwin) {
        ui::ListBox& list = form().SelectObjectsListBox;
        // Clearing first means nothing selected earlier in a loop survives into the next run.
        list.ClearSelection();
        list.SetSelected(first, firstTwin);
        list.SetSelected(first + 1, secondTwin);
    }

    // One generation run: its name, the action that starts it, the status list it reports to and
    // the file it writes for TGzFile.
    struct RunCase {
        const char* run;
        std::function<void()> start;
        ui::ListBox* status;
        std::string file;  // the object's file the run writes
    };
    // The lambdas capture the fixture by reference, so they must only be called while the test is
    // running.
    std::vector<RunCase> Runs() {
        return {{"code",
                 [&] {
                     form().CodeCheckBox.SetChecked(true);
                     Act([&] { form().GenerateCodeButtonClick(); });
                 },
                 &form().CodeStatusListBox, SourcePath("ZLib/Source/TGzFile.H")},
                {"help",
                 [&] {
                     TickHelp(true, false, false);
                     RunHelp();
                 },
                 &form().HelpStatusListBox, HelpFile("TGzFile.rtf")},
                {"html",
                 [&] {
                     form().HTMLCheckBox.SetChecked(true);
                     Act([&] { form().GenerateHTMLButtonClick(); });
                 },
                 &form().HTMLStatusListBox, layout.outputDir + "/html/ZLib/TGzFile.htm"}};
    }

    // Matches a whole status line exactly, not a part of one.
    static bool Has(const ui::ListBox& list, const std::string& line) {
        const std::vector<std::string>& items = list.Items.Items();
        return std::find(items.begin(), items.end(), line) != items.end();
    }

    int first = -1;
};

TEST_F(TwinObjectsTest, EachRunWritesTheSelectedTwinsOwnRecord) {
    for (const bool secondTwin : {true, false}) {
        for (const RunCase& run : Runs()) {
            // Removing the file first means what is read afterwards was written by this run.
            std::filesystem::remove(run.file);
            // Exactly one twin is selected: the marked second one on the first pass, the unmarked
            // first one on the second.
            SelectTwins(!secondTwin, secondTwin);
            run.start();
            EXPECT_TRUE(Has(*run.status, "... Finished Generating files for 1 Object(s) ...")) << run.run;
            // The marker appears only when the second twin was the one selected.
            EXPECT_EQ(ReadFile(run.file).find("TwinMarker") != std::string::npos, secondTwin)
                << run.run << (secondTwin ? ": second twin" : ": first twin");
        }
    }
}

TEST_F(TwinObjectsTest, EachRunCountsBothTwins) {
    // With both twins selected, the expected count is 2, so entries with the same name are not
    // merged.
    SelectTwins(true, true);
    for (const RunCase& run : Runs()) {
        run.start();
        EXPECT_TRUE(Has(*run.status, "... Finished Generating files for 2 Object(s) ...")) << run.run;
    }
}

TEST_F(TwinObjectsTest, TheHelpContentsListOnlyTheSelectedTwin) {
    SelectTwins(false, true);
    TickHelp(false, true, false);
    RunHelp();
    const std::pair<const char*, const char*> entries[] = {{"ZLib.cnt", "\r\n3 TGzFile\r\n"},
                                                           {"ZLib.hpj", "TGzFile.rtf\r\n"}};
    for (const auto& [name, entry] : entries) {
        const std::string file = ReadFile(HelpFile(name));
        // A second search starting at `at + 1` must fail, which means the entry appears exactly
        // once. For example, "\r\n3 TGzFile\r\n" occurs once in ZLib.cnt even though two records
        // share that name.
        const std::size_t at = file.find(entry);
        EXPECT_NE(at, std::string::npos) << name;
        EXPECT_EQ(file.find(entry, at + 1), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace vt::test
