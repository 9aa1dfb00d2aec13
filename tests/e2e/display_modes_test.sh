# Terminals that offer less: without a UTF-8 locale the suits show as
# letters and the box lines in the terminal's line-drawing set; without
# colours the panels show in reverse video; with eight colours the bright
# ones are bold; without a mouse only "Press space " is offered.
source "$(dirname "$0")/lib.sh" "$@"

# A vt100 in the C locale: no colours, no mouse, no Unicode.
E2E_LANG=C start_pane 80 25 vt100
wait_for_first_prompt
expect_text_at 2 17 "                "  # no mouse lines
send_keys Space
wait_for_text "My cut"
screen_text | grep -q 'My cut   [A2-9TJQK][hdcs] ' || fail "the cut card has no suit letter"
LC_ALL=C grep -q $'[\x80-\xff]' <(screen_text) && fail "non-ASCII characters on the screen"
# Line drawing: shift out, the DEC graphics letters of ─ and ┬, shift in.
tmuxc capture-pane -p -e -t g | sed -n 10p | grep -qF $'\x0eqqqqqqqqqwqqqq\x0f' ||
  fail "the score table's rule is not in line drawing"
tmuxc capture-pane -p -e -t g | sed -n 9p | grep -qF $'\e[7m' ||
  fail "the panels are not in reverse video"
pass "ASCII, line drawing and reverse video on a vt100"

# Eight colours: the yellow title as bold brown, on black.
start_pane 80 25 xterm
wait_for_first_prompt
for column in 33 41; do
  [ "$(style_at "$column" 1)" = "fg=3 bg=0 bold" ] || fail "the title is not bold yellow"
done
pass "bright colours as bold on eight colours"
