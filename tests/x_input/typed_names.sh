#!/usr/bin/env bash
# The windowed program on a real X display (its own Xvfb), typed into with X
# keyboard input (xdotool), as a person's keys reach it.
#
# Create gives the focus to the new record's name edit with its placeholder
# selected, so that the name typed then replaces it: a property in the
# property editor, a method parameter in the method parameter editor, an
# object in the object editor and a glossary reference are each stored under
# the name typed after Create and Tab. So is, after Create and Enter, a
# property created under "Show Auto Only", a view that hides it, and a flag
# in the method parameter flag editor: one record each, and no other.
#
# Usage: typed_names.sh VELTRANE VELTRANE_DB
source "$(dirname "$0")/x_session.sh"

# Create by its accelerator in the focused editor; the boxes it shows are
# answered, then the name is typed and the key (Tab when not given) pressed.
create_named() {
    local placeholder=$1 name=$2 key=${3:-Tab}
    xdotool key alt+c
    answer_boxes_until "$placeholder"
    xdotool type "$name"
    xdotool key "$key"
}

# The headless program prints a list of records (after the lines given): so
# many of its entries must bear the name.
expect_entries() {
    local name=$1 count=$2 what=$3
    shift 3
    local printed found
    printed=$(headless 'select ProjectForm.SelectListBox 0' "$@") || fail "the headless program failed: $printed"
    found=$(grep -Ec "^  [ *] [0-9]+ $name\$" <<<"$printed" || true)
    [[ $found == "$count" ]] || fail "$count $what named $name expected, $found stored: $printed"
}

# The name must be one entry of the list printed.
expect_entry() {
    local name=$1 what=$2
    shift 2
    expect_entries "$name" 1 "$what" "$@"
}

start_display
start_program_on_first_sub_project

xdotool key alt+e  # "&Edit Objects"
answer_boxes_until "^Editting the 'TZStream' Object\$"

# The property editor: Ctrl+Tab in the description memo, on the first page,
# goes to the fifth page, Properties, whose "&Edit Properties" takes Alt+E.
xdotool mousemove 600 400 click 1
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
xdotool key alt+e
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+' Property\$"
create_named "^Editting the 'TZStream::NewProperty' Property\$" PTyped
answer_boxes_until "^Editting the 'TZStream::PTyped' Property\$"
# "Show Auto Only" (the second view button) hides a new property, which is
# Custom: Create shows every property again, the new one ready for its name.
click_in_focused_window 370 84
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+' Property\$"
create_named "^Editting the 'TZStream::NewProperty' Property\$" "Prop Typed" Return
xdotool key alt+x  # "E&xit"

# The method parameter editor: Ctrl+Tab goes on from the Properties page
# (its button keeps the focus) to Methods, whose "&Edit Methods" takes Alt+E.
# In the method editor a click in the description memo and three Ctrl+Tab
# reach the "Method Parameters" page, whose "&Edit Parameters" takes Alt+E.
answer_boxes_until "^Editting the 'TZStream' Object\$"
xdotool key ctrl+Tab
xdotool key alt+e
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+\(\)' Method\$"
xdotool mousemove 600 400 click 1
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
xdotool key alt+e
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+\( [A-Za-z]+ \)' Method Parameter\$"
create_named "^Editting the 'TZStream::[A-Za-z]+\( NewParameter \)' Method Parameter\$" MTyped
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+\( MTyped \)' Method Parameter\$"
xdotool key alt+x
answer_boxes_until "^Editting the 'TZStream::[A-Za-z]+\(\)' Method\$"

# The method parameter flag editor, shown by "&Edit Flags" beside the editor
# of Deflate's parameter Flush (each the second of its list: "<< Pre&v" to
# the first, then "&Next >>"). The button is on the fifth page, reached by a
# click in the description memo and four Ctrl+Tab.
xdotool key alt+v alt+v alt+v alt+v alt+v alt+v alt+v alt+v alt+n
answer_boxes_until "^Editting the 'TZStream::Deflate\(\)' Method\$"
xdotool key alt+e
answer_boxes_until "^Editting the 'TZStream::Deflate\( [A-Za-z]+ \)' Method Parameter\$"
show_flags_of_flush
create_named "^Editting the 'TZStream::Deflate\( Flush\.NEW_METHOD_PARAM_FLAG \)' Method Param Flag\$" "FLAG TYPED" Return
xdotool key alt+x
answer_boxes_until "^Editting the 'TZStream::Deflate\( Flush \)' Method Parameter\$"
xdotool key alt+x
answer_boxes_until "^Editting the 'TZStream::Deflate\(\)' Method\$"
xdotool key alt+x

answer_boxes_until "^Editting the 'TZStream' Object\$"
create_named "^Editting the 'TNewObject' Object\$" TTyped
answer_boxes_until "^Editting the 'TTyped' Object\$"
xdotool key alt+x

answer_boxes_until '^Veltrane'
xdotool key alt+l  # "Edit G&lossary"
answer_boxes_until "Glossary Reference\$"
create_named "^Editting the 'NewGlossaryReference' Glossary Reference\$" GTyped
answer_boxes_until "^Editting the 'GTyped' Glossary Reference\$"
xdotool key alt+x

answer_boxes_until '^Veltrane'
exit_program

expect_entry PTyped property 'click ProjectForm.ObjectsButton' 'select ObjectsForm.PageControl1 Properties' \
    'click ObjectsForm.PropertiesButton' 'print PropertiesForm.SelectListBox' 'click PropertiesForm.CloseButton' \
    'click ObjectsForm.CloseButton'
expect_entry MTyped 'method parameter' 'click ProjectForm.ObjectsButton' 'select ObjectsForm.PageControl1 Methods' \
    'click ObjectsForm.MethodsButton' 'select MethodsForm.PageControl1 "Method Parameters"' \
    'click MethodsForm.MethodParamsButton' 'print MethodParamsForm.SelectListBox' 'click MethodParamsForm.CloseButton' \
    'click MethodsForm.CloseButton' 'click ObjectsForm.CloseButton'
expect_entries "Prop Typed" 1 property 'click ProjectForm.ObjectsButton' \
    'select ObjectsForm.PageControl1 Properties' 'click ObjectsForm.PropertiesButton' 'print PropertiesForm.SelectListBox' \
    'click PropertiesForm.CloseButton' 'click ObjectsForm.CloseButton'
expect_entries NewProperty 0 property 'click ProjectForm.ObjectsButton' 'select ObjectsForm.PageControl1 Properties' \
    'click ObjectsForm.PropertiesButton' 'print PropertiesForm.SelectListBox' 'click PropertiesForm.CloseButton' \
    'click ObjectsForm.CloseButton'
flags_of_deflate_flush=('click ProjectForm.ObjectsButton' 'select ObjectsForm.PageControl1 Methods'
    'click ObjectsForm.MethodsButton' 'select MethodsForm.SelectListBox Deflate'
    'select MethodsForm.PageControl1 "Method Parameters"' 'click MethodsForm.MethodParamsButton'
    'select MethodParamsForm.SelectListBox Flush' 'select MethodParamsForm.PageControl1 "Parameter Flags"'
    'click MethodParamsForm.ParamFlagsButton'
    'print MethodParamFlagsForm.SelectListBox' 'click MethodParamFlagsForm.CloseButton'
    'click MethodParamsForm.CloseButton' 'click MethodsForm.CloseButton' 'click ObjectsForm.CloseButton')
expect_entries "FLAG TYPED" 1 'method parameter flag' "${flags_of_deflate_flush[@]}"
expect_entries NEW_METHOD_PARAM_FLAG 0 'method parameter flag' "${flags_of_deflate_flush[@]}"
expect_entry TTyped object 'click ProjectForm.ObjectsButton' 'print ObjectsForm.SelectListBox' \
    'click ObjectsForm.CloseButton'
expect_entry GTyped 'glossary reference' 'click ProjectForm.GlossaryButton' 'print GlossaryForm.SelectListBox' \
    'click GlossaryForm.CloseButton'
echo "1 passed, 0 failed"
