// The object selection as the runs read it: at every step, so that a change
// made while a run processes messages is seen, and kept between changes.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "help/help_fixture.h"

namespace vt::test {
namespace {

using LiveSelectionTest = HelpRunTest;

// The keys of the selected entries, read from the list itself.
std::set<std::int64_t> KeysShown(const ui::ListBox& list) {
    // The keys are built from the list's own Selected flags and item keys, apart from the form, to
    // serve as the reference for SelectedObjectKeys.
    std::set<std::int64_t> keys;
    for (int i = 0; i < list.Items.Count(); ++i) {
        if (list.Selected(i)) keys.insert(list.Items.Key(i));
    }
    return keys;
}

TEST_F(LiveSelectionTest, TheSelectedKeysFollowEveryChangeOfTheList) {
    ui::ListBox& list = form().SelectObjectsListBox;
    const int gzFile = list.Items.IndexOf("TGzFile");
    const int zStream = list.Items.IndexOf("TZStream");
    ASSERT_GE(gzFile, 0);
    ASSERT_GE(zStream, 0);
    // The steps run in order, each on the state the previous one left. For example, "deselect"
    // takes TGzFile out after both objects were selected, leaving only TZStream.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"select", [&] { list.SetSelected(gzFile, true); }},
        {"select another", [&] { list.SetSelected(zStream, true); }},
        {"deselect", [&] { list.SetSelected(gzFile, false); }},
        {"select all", [&] { list.SelectAll(); }},
        {"clear selection", [&] { list.ClearSelection(); }},
        {"a person's click", [&] { list.UserClickItem(zStream); }},
        {"entries replaced by the same texts with other keys", [&] {
             std::vector<std::pair<std::string, std::int64_t>> entries;
             // Same texts in the same order keep every index, but each key is shifted by 1000.
             // Clear drops the selection, so TZStream is selected again by its old index, and the
             // form must report the new keys.
             for (int i = 0; i < list.Items.Count(); ++i) entries.emplace_back(list.Items[i], list.Items.Key(i) + 1000);
             list.Items.Clear();
             for (const auto& [text, key] : entries) list.Items.Add(text, key);
             list.SetSelected(zStream, true);
         }},
        {"the same texts given without keys", [&] {
             // The texts are given again with no keys, and the form must report whatever keys the
             // list then holds.
             list.Items.Assign(std::vector<std::string>(list.Items.Items()));
         }},
        {"entries cleared", [&] { list.Items.Clear(); }},
        {"the list filled again", [&] {
             // Hiding and showing the window refills the emptied list, and SelectAll leaves a
             // selection for the final check.
             form().Hide();
             form().Show();
             list.SelectAll();
         }},
    };
    // The keys are read once before any change, so each later comparison tests a change being
    // followed, not a first read.
    form().SelectedObjectKeys();
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(form().SelectedObjectKeys(), KeysShown(list)) << name;
    }
    // Without this check every comparison could pass with both sets empty.
    EXPECT_FALSE(form().SelectedObjectKeys().empty());
}

// After the first object a person swaps a later object of the selection for
// another: the help and HTML walks write the newly selected one, not the one
// taken out, and still count three objects.
TEST_F(LiveSelectionTest, TheHelpAndHtmlWalksSeeTheSelectionChangedWhileTheyRun) {
    struct RunCase {
        const char* run;
        std::function<void()> start;
        ui::ListBox* status;
        std::function<std::string(const std::string&)> file;  // an object's file
    };
    // Each case starts its run, names its status list and maps an object to the file that run
    // writes for it.
    const RunCase runs[] = {
        {"help",
         [&] {
             TickHelp(true, false, false);
             RunHelp();
         },
         &form().HelpStatusListBox, [&](const std::string& object) { return HelpFile(object + ".rtf"); }},
        {"html",
         [&] {
             form().HTMLCheckBox.SetChecked(true);
             Act([&] { form().GenerateHTMLButtonClick(); });
         },
         &form().HTMLStatusListBox,
         [&](const std::string& object) { return layout.outputDir + "/html/ZLib/" + object + ".htm"; }},
    };
    ui::ListBox& list = form().SelectObjectsListBox;
    for (const RunCase& run : runs) {
        for (const char* object : {"TGzFile", "TZCompressor", "TZDictionary", "TZLibInfo"}) {
            // The four files are removed first, so their existence afterwards shows what this run
            // wrote.
            std::filesystem::remove(run.file(object));
        }
        Select({"TGzFile", "TZDictionary", "TZLibInfo"});
        bool swapped = false;
        front.OnProcessMessages = [&] {
            // std::exchange returns false only on the first call, so the swap of TZLibInfo for
            // TZCompressor happens once, at the run's first message processing.
            if (std::exchange(swapped, true)) return;
            list.SetSelected(list.Items.IndexOf("TZLibInfo"), false);
            list.SetSelected(list.Items.IndexOf("TZCompressor"), true);
        };
        run.start();
        // The handler is reset so the next case, or the rest of the test, makes no swap.
        front.OnProcessMessages = {};
        const std::vector<std::string>& lines = run.status->Items.Items();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "... Finished Generating files for 3 Object(s) ..."),
                  lines.end())
            << run.run;
        // TZLibInfo left the selection before its turn, so it must not be written. TZCompressor
        // replaced it and must be written, and the count stays at three.
        for (const auto& [object, written] : {std::pair{"TGzFile", true}, std::pair{"TZCompressor", true},
                                              std::pair{"TZDictionary", true}, std::pair{"TZLibInfo", false}}) {
            EXPECT_EQ(std::filesystem::exists(run.file(object)), written) << run.run << ": " << object;
        }
    }
}

}  // namespace
}  // namespace vt::test
