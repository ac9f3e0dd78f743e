#!/usr/bin/env bash
# The windowed program on a real X display (its own Xvfb), typed into with X
# keyboard input (xdotool), as a person's keys reach it.
#
# Alt with a letter types nothing into the focused text, whether or not a
# control takes it: in the sub-project's library memo, Alt+Q and Alt+Shift+Z
# (which no control takes) leave "a" as it is, while AltGr (the third level
# key, which the window system does not report as Alt) types its character.
# Alt+X, which "E&xit Veltrane" takes, ends the program, saving the memo.
#
# Usage: alt_letters.sh VELTRANE VELTRANE_DB
source "$(dirname "$0")/x_session.sh"

start_display
start_program_on_first_sub_project

xdotool mousemove 392 200 click 1  # inside the library memo of the first page
xdotool key ctrl+a                 # the whole text, replaced by what is typed
xdotool type a
xdotool key alt+q alt+shift+z
xdotool key ISO_Level3_Shift+at
exit_program

stored=$(headless 'select ProjectForm.SelectListBox 0' 'print ProjectForm.LibFilesMemo')
[[ "$stored" == 'ProjectForm.LibFilesMemo = "a@"' ]] || fail "the memo was saved as: $stored (expected \"a@\")"
echo "1 passed, 0 failed"
