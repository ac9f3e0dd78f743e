#!/usr/bin/env bash
# The windowed program on a real X display (its own Xvfb), driven only with
# X keyboard input (xdotool), as a person's keys reach it: no widget is told
# where a key goes, so a window that Qt never activated gets nothing.
#
# The object editor deletes an object after two questions in a row through
# the same yes/no window. The second question must take the keyboard when it
# is shown: Escape answers it No, and Tab then Enter answer it Yes.
#
# Usage: two_questions.sh VELTRANE VELTRANE_DB
source "$(dirname "$0")/x_session.sh"

question_shows() { xdotool search --onlyvisible --name '^Important$'; }
no_question_shows() { ! question_shows; }

# The objects of the demo, counted by the headless program.
object_count() {
    headless 'select ProjectForm.SelectListBox 0' 'click ProjectForm.ObjectsButton' \
        'print ObjectsForm.SelectListBox' 'click ObjectsForm.CloseButton' | grep -c '^  [ *] [0-9]'
}

objects_before=$(object_count)
start_display
start_program_on_first_sub_project

xdotool key alt+e  # "&Edit Objects"
wait_for "the object editor did not take the keyboard" focus_settles_on '^Editting the '
object=$(focused_name)

# Escape answers the second question No.
xdotool key alt+d  # "&Delete current Object"
wait_for "the first question did not take the keyboard" focus_settles_on '^Important$'
xdotool key alt+y
wait_for "the second question did not take the keyboard after the first was answered" \
    focus_settles_on '^Important$'
xdotool key Escape
wait_for "Escape did not answer the second question" no_question_shows
wait_for "the object editor did not take the keyboard back" focus_settles_on "^${object}\$"

# Enter presses the focused No; after Yes, Tab moves to Yes and Enter presses it.
xdotool key alt+d
wait_for "the first question did not take the keyboard" focus_settles_on '^Important$'
xdotool key Return
wait_for "Enter did not answer the first question" no_question_shows
wait_for "the object editor did not take the keyboard back" focus_settles_on "^${object}\$"
xdotool key alt+d
wait_for "the first question did not take the keyboard" focus_settles_on '^Important$'
xdotool key alt+y
wait_for "the second question did not take the keyboard after the first was answered" \
    focus_settles_on '^Important$'
xdotool key Tab Return
wait_for "Tab and Enter did not answer the second question" no_question_shows

wait_for "the object editor did not take the keyboard back" focus_settles_on '^Editting the '
xdotool key alt+x  # the object editor's "E&xit"
wait_for "the main window did not take the keyboard back" focus_settles_on '^Veltrane'
exit_program

objects_after=$(object_count)
((objects_after == objects_before - 1)) ||
    fail "$objects_before objects before, $objects_after after: one object should have been deleted"
echo "1 passed, 0 failed"
