#!/usr/bin/env bash
# The web-address label of the real program: the registered hand over it,
# white at rest, red while pressed, and a release on it has the shell open the
# address with the machine's web-address handler - here a stand-in program
# that writes down what it was given.
set -u
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-url-label.XXXXXX")
marker=$work/opened.txt
# Wine's drive Z: is the host's root.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export CORVANE_LINK_MARKER
CORVANE_LINK_MARKER=$(windows_path "$marker")

gui_start win2k
trap 'rm -rf "$work"; gui_cleanup' EXIT
handler=$(windows_path "$LINK_TARGET")
cat >"$work/handler.reg" <<REG
REGEDIT4

[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]
@="\\"${handler//\\/\\\\}\\" \\"%1\\""
REG
wine_import_reg "$work/handler.reg" || gui_fail "registering the stand-in handler failed"

read -r left top width height <<<"$(gui_url_label_rect)"
read -r screen_left screen_top <<<"$(gui_probe point "$left" "$top")"
label_colour() { gui_count_colour "$1" "$screen_left" "$screen_top" "$width" "$height"; }
hand=$(gui_probe cursor "$CORVANE_EXE" HANDPOINT | gui_crop_art) || gui_fail "no HANDPOINT cursor"

# shellcheck disable=SC2046
xdotool mousemove $(gui_url_label_point)
gui_wait_for "the hand over the label" '[ "$(gui_pointer_art)" = "$hand" ]' 10
[ "$(label_colour FFFFFF)" -gt 0 ] || gui_fail "the label is not white at rest"
expect_eq "red pixels at rest" 0 "$(label_colour FF0000)"

xdotool mousedown 1
gui_wait_for "the pressed label turning red" '[ "$(label_colour FF0000)" -gt 0 ]' 10
expect_eq "white pixels while pressed" 0 "$(label_colour FFFFFF)"
gui_screenshot url-label-pressed

xdotool mouseup 1
gui_wait_for "the handler opening the address" '[ -s "$marker" ]' 15
expect_eq "what the handler was given" '"http://corvane.example/"' "$(tr -d '\r' <"$marker")"
gui_wait_for "the label white again" '[ "$(label_colour FF0000)" -eq 0 ]' 10
[ "$(label_colour FFFFFF)" -gt 0 ] || gui_fail "the visited label is not white"

# The address shows whole: its white text, underline and all, ends inside the
# label, clear of the label's outermost columns on either side. The pointer
# and its balloon hint are away from the label first.
xdotool mousemove 0 0
gui_wait_for "the balloon hint to go" '[ "$(gui_probe visible TRegionHint)" != 1 ]' 10
edge=2
expect_eq "white pixels in the label's left $edge columns" 0 \
  "$(gui_count_colour FFFFFF "$screen_left" "$screen_top" "$edge" "$height")"
expect_eq "white pixels in the label's right $edge columns" 0 \
  "$(gui_count_colour FFFFFF $((screen_left + width - edge)) "$screen_top" "$edge" "$height")"
gui_screenshot url-label-at-rest
gui_finish
