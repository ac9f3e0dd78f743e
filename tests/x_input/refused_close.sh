#!/usr/bin/env bash
# The windowed program on a real X display (its own Xvfb), driven with X
# keyboard and mouse input (xdotool), as a person's input reaches it.
#
# The object editor closed while its record cannot be stored (a trigger
# refusing every update of Objects, standing for another program's lock or a
# full disk): "E&xit" shows the error, Enter answers the question whether to
# close without the change No, and the editor stays open, modal, with the
# typed description. Once the refusal has ended, Alt+X closes it with the
# description stored, and Alt+E opens it again.
#
# Usage: refused_close.sh VELTRANE VELTRANE_DB
source "$(dirname "$0")/x_session.sh"

command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/deps.sh installs it)"
# Another program's statement on the sub-project's database.
other_program() { sqlite3 -cmd ".timeout 5000" "$work/demo/databases/ZLib/veltrane.sqlite3" "$1"; }

editor="^Editting the 'TZStream' Object\$"

start_display
start_program_on_first_sub_project

xdotool key alt+e  # "&Edit Objects"
wait_for "the object editor did not take the keyboard" focus_settles_on "$editor"
xdotool mousemove 600 400 click 1  # inside the description memo of the first page
xdotool key ctrl+a                 # the whole text, replaced by what is typed
xdotool type Typed

other_program "create trigger Refuse before update on Objects begin select raise(abort, 'refused'); end"
xdotool key alt+x
wait_for "no error box over the object editor" focus_settles_on '^veltrane$'
xdotool key Return
wait_for "no question whether to close without the change" focus_settles_on '^Important$'
xdotool key Return
wait_for "the object editor did not stay open under the refusal" focus_settles_on "$editor"

other_program "drop trigger Refuse"
xdotool key alt+x
wait_for "Alt+X did not close the object editor once the refusal had ended" focus_settles_on '^Veltrane'
xdotool key alt+e
wait_for "the object editor did not open again" focus_settles_on "$editor"
xdotool key alt+x
wait_for "the main window did not take the keyboard back" focus_settles_on '^Veltrane'
exit_program

stored=$(headless 'select ProjectForm.SelectListBox 0' 'click ProjectForm.ObjectsButton' \
    'print ObjectsForm.DescriptionMemo' 'click ObjectsForm.CloseButton')
[[ "$stored" == *'ObjectsForm.DescriptionMemo = "Typed"'* ]] || fail "the description was stored as: $stored"
echo "1 passed, 0 failed"
