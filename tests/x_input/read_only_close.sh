#!/usr/bin/env bash
# The windowed program on a real X display (its own Xvfb), driven with X
# keyboard and mouse input (xdotool), as a person's input reaches it.
#
# The sub-project's database is read-only from the start (its folder and file
# without write permission), so no editor can ever store its record. In the
# object editor, the property editor, the method parameter editor and the
# flag editor beside it, a description is typed and Alt+X pressed twice: each
# time the error shows, then the question whether to close without the
# change. Enter answers it No and the person is back in the editor; Alt+Y
# answers it Yes and the editor closes. Each editor then opens again and
# closes at once, and the program ends with exit code 0. The database still
# passes its integrity check and holds no typed description.
#
# Usage: read_only_close.sh VELTRANE VELTRANE_DB
source "$(dirname "$0")/x_session.sh"

command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/deps.sh installs it)"
database="$work/demo/databases/ZLib"
chmod 444 "$database/veltrane.sqlite3"
chmod 555 "$database"
trap 'chmod 755 "$database"; cleanup' EXIT

# Alt+X in the editor; the error box is acknowledged, and the question is
# answered with the key given; then the window named so has the keyboard.
close_refused() {
    local answer=$1 then=$2
    xdotool key alt+x
    wait_for "no error box over the editor ($(focused_name))" focus_settles_on '^veltrane$'
    xdotool key Return
    wait_for "no question whether to close without the change" focus_settles_on '^Important$'
    xdotool key "$answer"
    wait_for "expected the window '$then' after the answer, the keyboard is with '$(focused_name)'" \
        focus_settles_on "$then"
}

# In the editor with the keyboard: the description memo (at x, y in the
# window) typed over, one close refused and stayed in, one that closes
# without the change; Alt+E in the owner opens the editor again and Alt+X
# closes it at once. An editor shown beside its owner ("beside") is clicked
# into again after staying: once the question's window has gone, the window
# system may give the keyboard back to the owner.
leave_without_change() {
    local editor=$1 owner=$2 x=$3 y=$4 beside=${5:-}
    click_in_focused_window "$x" "$y"
    xdotool key ctrl+a
    xdotool type Typed
    if [[ $beside ]]; then
        close_refused Return "($owner|$editor)"
        xdotool search --onlyvisible --name "$editor" mousemove --window %1 "$x" "$y" click 1
        wait_for "the click did not reach the editor beside its owner" focus_settles_on "$editor"
    else
        close_refused Return "$editor"
    fi
    close_refused alt+y "$owner"
    xdotool key alt+e
    answer_boxes_until "$editor"
    xdotool key alt+x
    answer_boxes_until "$owner"
}

main_window="^Veltrane"
objects="^Editting the 'TZStream' Object\$"
properties="^Editting the 'TZStream::[A-Za-z]+' Property\$"
methods="^Editting the 'TZStream::Deflate\(\)' Method\$"
params="^Editting the 'TZStream::Deflate\( [A-Za-z]+ \)' Method Parameter\$"
flush="^Editting the 'TZStream::Deflate\( Flush \)' Method Parameter\$"
flags="^Editting the 'TZStream::Deflate\( Flush\.[A-Z_]+ \)' Method Param Flag\$"

start_display
start_program_on_first_sub_project

xdotool key alt+e  # "&Edit Objects"
answer_boxes_until "$objects"
leave_without_change "$objects" "$main_window" 600 400
xdotool key alt+e
answer_boxes_until "$objects"

# The property editor: four Ctrl+Tab from the first page reach Properties,
# whose "&Edit Properties" takes Alt+E.
click_in_focused_window 600 400
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
xdotool key alt+e
answer_boxes_until "$properties"
leave_without_change "$properties" "$objects" 600 400

# The method parameter editor on Deflate's Flush (each the second of its list).
xdotool key ctrl+Tab
xdotool key alt+e
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+\(\)' Method\$"
xdotool key alt+v alt+v alt+v alt+v alt+v alt+v alt+v alt+v alt+n
answer_boxes_until "$methods"
click_in_focused_window 600 400
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
xdotool key alt+e
answer_boxes_until "$params"
leave_without_change "$params" "$methods" 300 140
xdotool key alt+e
answer_boxes_until "$params"

# The flag editor beside the parameter editor on Flush.
show_flags_of_flush
leave_without_change "$flags" "$flush" 300 200 beside

xdotool key alt+x
answer_boxes_until "$methods"
xdotool key alt+x
answer_boxes_until "$objects"
xdotool key alt+x
answer_boxes_until "$main_window"
exit_program

other_program() { sqlite3 -readonly "$database/veltrane.sqlite3" "$1"; }
[[ $(other_program "pragma integrity_check") == ok ]] || fail "the database is damaged"
typed=$(other_program "select (select count(*) from Objects where Object_Description='Typed') +
    (select count(*) from Properties where Property_Description='Typed') +
    (select count(*) from MethodParameters where MethodParam_Desc='Typed') +
    (select count(*) from MethodParameterFlags where MethodParamFlag_Desc='Typed')")
[[ $typed == 0 ]] || fail "$typed typed descriptions were stored in a read-only database"
echo "1 passed, 0 failed"
