// List boxes, combo boxes and radio groups: selection by code and by a
// person, multiple selection, and what a changed item list does to it.
#include <functional>

#include <gtest/gtest.h>

#include "platform_ui/sample_forms.h"

namespace vt::ui::testing {
namespace {

using Trace = std::vector<std::string>;

// Members are built in declaration order, so h must come before form and form before list; moving
// them would bind a reference to an object not yet built.
class ListTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so list already refers to the form's box. The three
    // entries make indexes 0 to 2 valid and 3 the first out of range.
    void SetUp() override { list.Items.Assign({"Alpha", "Beta", "Gamma"}); }
    HeadlessApp h;
    EditorForm& form = h.app.CreateForm<EditorForm>();
    ListBox& list = form.SelectListBox;
};

TEST_F(ListTest, SingleSelectionFollowsTheItemIndex) {
    // A freshly filled list has no current entry and nothing selected.
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
    list.SetItemIndex(2);
    EXPECT_TRUE(list.Selected(2));
    // In single selection the current entry and the selected flag are one: selecting 0 moves
    // ItemIndex from 2 to 0 and SelCount stays 1.
    list.SetSelected(0, true);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.SelCount(), 1);
    list.SetItemIndex(7);  // out of range: none
    // An index past the end clears both the current entry and the selection instead of throwing.
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_TRUE(form.trace.empty()) << "selection by code runs no handler";
}

TEST_F(ListTest, MultipleSelectionKeepsAFlagPerEntry) {
    form.Show();
    // In multi-select mode the current entry and the selected flags are kept apart: after
    // selecting 0 and 2, moving the current entry to 1 leaves SelCount at 2 and entry 1
    // unselected.
    list.SetMultiSelect(true);
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    list.SetItemIndex(1);  // moves the current entry only
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_FALSE(list.Selected(1));

    list.UserClickItem(1);  // a plain click selects that entry alone
    EXPECT_EQ(list.SelCount(), 1);
    list.UserClickItem(2, true);  // Ctrl+click adds
    list.UserClickItem(1, true);  // and takes away
    // Trace: the plain click leaves {1}, Ctrl+click on 2 gives {1, 2}, Ctrl+click on 1 gives {2}.
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(2));
    list.SelectAll();
    EXPECT_EQ(list.SelCount(), 3);
    list.Items.Add("Delta");  // a new entry comes unselected
    EXPECT_EQ(list.SelCount(), 3);
    EXPECT_FALSE(list.Selected(3));
    // Emptying the items also empties the selection and puts the current entry back to -1.
    list.Items.Clear();
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

// Entries of equal text keep their own keys through every change of the list.
TEST_F(ListTest, EachEntryKeepsItsKeyBesideItsText) {
    // The fixture's keyless entries are cleared so that only the keys given here take part.
    list.Items.Clear();
    list.Items.Add("Twin", 11);
    list.Items.Add("Twin", 12);
    // An entry added without a key gets key 0, as the expected key of "First" shows.
    list.Items.Add("Other");
    list.Items.Insert(0, "First");
    // Trace: after the insert the list is First 0, Twin 11, Twin 12, Other 0. Set changes only the
    // text, so "Renamed" keeps key 11, and Delete(3) then removes "Other".
    list.Items.Set(1, "Renamed");
    list.Items.Delete(3);
    std::vector<std::int64_t> keys;
    for (int i = 0; i < list.Items.Count(); ++i) keys.push_back(list.Items.Key(i));
    EXPECT_EQ(list.Items.Items(), (std::vector<std::string>{"First", "Renamed", "Twin"}));
    EXPECT_EQ(keys, (std::vector<std::int64_t>{0, 11, 12}));
    list.Items.Assign({"First", "Renamed", "Twin"});  // the same texts, given without keys
    // Assign drops the keys even when the texts are equal: the last "Twin" goes from 12 to 0.
    EXPECT_EQ(list.Items.Key(2), 0);
}

// What is derived from a list is kept by its revision: every change of the
// entries, their keys, the current entry or the selection has to move it, and
// a step that changes nothing leaves it.
TEST_F(ListTest, TheRevisionMovesWithEveryChangeOfEntriesOrSelection) {
    list.Items.Clear();
    list.Items.Add("Alpha", 1);
    list.Items.Add("Beta", 2);
    list.SetMultiSelect(true);
    // The changes run once each, in order, on the state the earlier ones left. For example,
    // "delete" removes the "First" that "insert" added, leaving Alpha 1, Beta 2, Gamma 3, so the
    // keyless Assign of the same texts still changes the keys to 0.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"select", [&] { list.SetSelected(0, true); }},
        {"deselect", [&] { list.SetSelected(0, false); }},
        {"select all", [&] { list.SelectAll(); }},
        {"clear selection", [&] { list.ClearSelection(); }},
        {"current entry", [&] { list.SetItemIndex(1); }},
        {"add", [&] { list.Items.Add("Gamma", 3); }},
        {"insert", [&] { list.Items.Insert(0, "First"); }},
        {"rename", [&] { list.Items.Set(0, "Renamed"); }},
        {"delete", [&] { list.Items.Delete(0); }},
        {"same texts without keys", [&] { list.Items.Assign({"Alpha", "Beta", "Gamma"}); }},
        {"other texts", [&] { list.Items.Assign({"Alpha", "Beta"}); }},
        {"clear", [&] { list.Items.Clear(); }},
        {"refill with other keys", [&] {
             // The list was just cleared; the same texts come back with keys 7 and 8 and must
             // still count as a change.
             list.Items.Add("Alpha", 7);
             list.Items.Add("Beta", 8);
         }},
    };
    for (const auto& [name, change] : changes) {
        const std::uint64_t before = list.Revision();
        change();
        // Only inequality is checked, so a change may move the revision by any amount.
        EXPECT_NE(list.Revision(), before) << name;
    }
    const std::pair<const char*, std::function<void()>> noChanges[] = {
        {"select again", [&] {
             list.SetSelected(1, true);
             list.SetSelected(1, true);
         }},
        {"same texts and keys", [&] { list.Items.Assign({"Alpha", "Beta"}); }},
    };
    // Each step runs twice: the first call brings the list to the step's result and only the
    // repeat is measured. For the Assign, the first call drops keys 7 and 8 to 0 and the second
    // finds texts and keys already equal.
    for (const auto& [name, step] : noChanges) {
        step();
        const std::uint64_t before = list.Revision();
        step();
        EXPECT_EQ(list.Revision(), before) << name;
    }
}

TEST_F(ListTest, APersonsClickSelectsThenRunsOnClickAndADoubleClickFollowsIt) {
    form.Show();
    form.trace.clear();
    EXPECT_TRUE(list.UserDblClickItem(1));
    // The expected trace has the name edit's exit handler first, then OnClick already seeing the
    // new index 1, then OnDblClick.
    EXPECT_EQ(form.trace, (Trace{"NameEditExit", "SelectListBoxClick 1", "SelectListBoxDblClick"}));
    // Entry 3 does not exist in a three-entry list, so the click is refused and reported as false.
    EXPECT_FALSE(list.UserClickItem(3));
    list.SetEnabled(false);
    EXPECT_FALSE(list.UserClickItem(0));
    // The disabled list refused the click on 0, so the entry chosen by the double click is still
    // current.
    EXPECT_EQ(list.ItemIndex(), 1);
}

TEST_F(ListTest, ItemsOutOfRangeThrowAndShrinkingLosesTheSelection) {
    // Delete and operator[] check the index against Count and throw std::out_of_range beyond it.
    EXPECT_THROW(list.Items.Delete(3), std::out_of_range);
    EXPECT_THROW(list.Items[5], std::out_of_range);
    list.SetItemIndex(2);
    list.Items.Delete(2);
    // Deleting the current entry leaves no current entry rather than moving to a neighbour.
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Items.IndexOf("Beta"), 1);
    EXPECT_EQ(list.Items.IndexOf("Zeta"), -1);
}

TEST(ComboAndRadioTest, ChoosingByAPersonRunsTheHandlersAndByCodeNone) {
    HeadlessApp h;
    Form& form = h.app.CreateForm<Form>("Sample");
    ComboBox combo(&form, "Combo");
    RadioGroup radio(&form, "Radio");
    Trace trace;
    combo.OnClick = [&] { trace.push_back("click " + combo.Text()); };
    combo.OnChange = [&] { trace.push_back("change " + combo.Text()); };
    radio.OnClick = [&] { trace.push_back("radio " + std::to_string(radio.ItemIndex())); };
    form.Show();
    combo.Items.Assign({"TComponent", "TPersistent"});
    radio.Items.Assign({"Objects", "Properties"});

    combo.SetItemIndex(1);
    radio.SetItemIndex(1);
    // Selection by code also sets the combo's Text to the chosen entry.
    EXPECT_EQ(combo.Text(), "TPersistent");
    EXPECT_TRUE(trace.empty());
    combo.UserType("TLabel");
    // Typed text that matches no entry leaves no current entry and runs OnChange only.
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.UserChoose(0);
    radio.UserChoose(0);
    // A person's choice in the combo runs OnClick and then OnChange, both seeing the chosen
    // entry's text; the radio group's OnClick sees the new index.
    EXPECT_EQ(trace, (Trace{"change TLabel", "click TComponent", "change TComponent", "radio 0"}));
    radio.Items.Assign({"Only"});
    // After its list is replaced by one entry, the radio group's index is 0, which is still in
    // range.
    EXPECT_EQ(radio.ItemIndex(), 0);
    radio.SetItemIndex(4);
    // An out-of-range index clears the radio group's choice, as it does for the list box.
    EXPECT_EQ(radio.ItemIndex(), -1);
}

TEST(MemoTest, LinesSplitAtLineFeedsAndTheTextKeepsItsLineEnds) {
    HeadlessApp h;
    Form& form = h.app.CreateForm<Form>("Sample");
    Memo memo(&form, "Memo");
    form.Show();
    memo.SetText("a\r\nb\n");
    // Lines splits at each LF and drops a CR just before it; the trailing LF gives no empty last
    // line, while Text still returns exactly what was set.
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(memo.Text(), "a\r\nb\n");
    memo.Clear();
    memo.AddLine("one");
    memo.AddLine("");
    memo.AddLine("three");
    // AddLine joins lines with a single LF and adds none at the end; the empty line shows up as
    // two LFs in a row.
    EXPECT_EQ(memo.Text(), "one\n\nthree");
    memo.SetReadOnly(true);
    // A read-only memo refuses typing and reports it with false.
    EXPECT_FALSE(memo.UserType("x"));
}

}  // namespace
}  // namespace vt::ui::testing
