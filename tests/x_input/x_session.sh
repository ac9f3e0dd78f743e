# What the X input scripts share, sourced by each: the checks, a work folder
# with the demo, a display of its own (Xvfb), the windowed program on it, and
# waits on what the window system shows. Each script passes the program and
# the database utility as its two arguments.
#
# Usage: source x_session.sh VELTRANE VELTRANE_DB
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

# A message box has the program's name for its title.
box_shows() { focus_is '^veltrane$'; }

# Enter answers each message box shown until the window named so has the keyboard.
answer_boxes_until() {
    local window=$1
    local tries=$((limit * 10))
    until focus_settles_on "$window"; do
        box_shows && xdotool key Return
        tries=$((tries - 1))
        ((tries > 0)) || fail "expected the window '$window', the keyboard is with '$(focused_name)'"
        sleep 0.1
    done
}

# A click at x, y within the window that has the keyboard.
click_in_focused_window() {
    xdotool getwindowfocus mousemove --window %1 "$1" "$2" click 1
}

# From the method parameter editor on Deflate: its parameter Flush (the
# second of the list: "<< Pre&v" to the first, then "&Next >>"), and the flag
# editor that "&Edit Flags", on the fifth page, shows beside the editor.
show_flags_of_flush() {
    xdotool key alt+v alt+v alt+n
    answer_boxes_until "^Editting the 'TZStream::Deflate\( Flush \)' Method Parameter\$"
    click_in_focused_window 300 140
    xdotool key ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
    xdotool key alt+e
    answer_boxes_until "^Editting the 'TZStream::Deflate\( Flush\.[A-Z_]+ \)' Method Param Flag\$"
}

# The headless program over the demo runs the script given as lines.
headless() {
    printf '%s\n' "$@" >"$work/headless.script"
    VELTRANE_ALIASES="$work/demo/aliases" "$veltrane" --headless --script "$work/headless.script"
}

"$veltrane_db" demo "$work/demo" >/dev/null

# A display of its own: Xvfb picks a free number and writes it once it listens.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for "Xvfb did not start: $(cat "$work/xvfb.log")" test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# The windowed program, until its main window takes the keyboard; then the
# first sub-project in its list (at 0,0) is chosen with a click, and what it
# says on opening is acknowledged.
start_program_on_first_sub_project() {
    VELTRANE_ALIASES="$work/demo/aliases" QT_QPA_PLATFORM=xcb "$veltrane" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "the main window did not take the keyboard" focus_settles_on '^Veltrane'
    xdotool mousemove 40 42 click 1
    answer_boxes_until "Sub-Project: 'ZLib'"
}

# "E&xit Veltrane" by its accelerator, from the main window; the program
# must end without an error.
exit_program() {
    xdotool key alt+x
    wait_for "the program did not end" bash -c "! kill -0 $program_pid 2>/dev/null"
    wait "$program_pid" || fail "the program ended with exit code $?: $(cat "$work/program.log")"
    program_pid=""
}
