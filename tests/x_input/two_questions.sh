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
set -euo pipefail

veltrane=$1
veltrane_db=$2
limit=15  # seconds any one step may take

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh installs it)"
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    local pid
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'fail "stopped by a signal"' INT TERM

# Runs the command until it succeeds, every 0.1 s, for at most $limit seconds.
wait_for() {
    local what=$1
    shift
    local tries=$((limit * 10))
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        ((tries > 0)) || fail "$what"
        sleep 0.1
    done
}

focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null; }
focus_is() { [[ "$(focused_name)" =~ $1 ]]; }
# The focus has stayed on a window named so for half a second: what a key
# pressed then reaches.
focus_settles_on() {
    local i
    for i in 1 2 3 4 5; do
        focus_is "$1" || return 1
        sleep 0.1
    done
}
question_shows() { xdotool search --onlyvisible --name '^Important$'; }
no_question_shows() { ! question_shows; }

# The objects of the demo, counted by the headless program.
object_count() {
    printf '%s\n' 'select ProjectForm.SelectListBox 0' 'click ProjectForm.ObjectsButton' \
        'print ObjectsForm.SelectListBox' 'click ObjectsForm.CloseButton' >"$work/count.script"
    VELTRANE_ALIASES="$work/demo/aliases" "$veltrane" --headless --script "$work/count.script" |
        grep -c '^  [ *] [0-9]'
}

"$veltrane_db" demo "$work/demo" >/dev/null
objects_before=$(object_count)

# A display of its own: Xvfb picks a free number and writes it once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "Xvfb did not start: $(cat "$work/xvfb.log")" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

VELTRANE_ALIASES="$work/demo/aliases" QT_QPA_PLATFORM=xcb "$veltrane" >"$work/program.log" 2>&1 &
program_pid=$!
wait_for "the main window did not take the keyboard" focus_settles_on '^Veltrane'
xdotool mousemove 40 42 click 1  # the first sub-project in the main window's list (at 0,0)
wait_for "the click did not choose the sub-project" focus_settles_on "Sub-Project: 'ZLib'"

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
xdotool key alt+x  # "E&xit Veltrane"
wait_for "the program did not end" bash -c "! kill -0 $program_pid 2>/dev/null"
wait "$program_pid" || fail "the program ended with exit code $?: $(cat "$work/program.log")"
program_pid=""

objects_after=$(object_count)
((objects_after == objects_before - 1)) ||
    fail "$objects_before objects before, $objects_after after: one object should have been deleted"
echo "1 passed, 0 failed"
