# The locale decides the characters sent: in a plain ASCII locale no byte
# of 0x80 or more goes to the terminal, whatever screen is shown and
# whatever the terminal's own line drawing would send; in a UTF-8 one the
# suits are the card signs. The same deal shows the same cards either way.
source "$(dirname "$0")/lib.sh" "$@"

# The pane's output as the program sends it, byte for byte: the program
# waits until tmux pipes the pane into a file.
start_logged_pane() {
  local term=$1
  shift
  rm -f "$E2E_DIR/raw" "$E2E_DIR/go"
  start_pane 80 25 "$term" bash -c 'until [ -e "$1" ]; do sleep 0.02; done; shift; exec "$@"' \
    _ "$E2E_DIR/go" "$E2E_BINARY" "$@"
  tmuxc pipe-pane -O -t g "cat >>$E2E_DIR/raw"
  touch "$E2E_DIR/go"
}
# What has been sent so far, once the pipe has caught up with the screen.
logged_output() {
  sleep 0.3
  grep -qF "WELCOME TO PEGWARREN" "$E2E_DIR/raw" || fail "the log of the pane misses the first screen"
}
high_bytes() { LC_ALL=C tr -d '\000-\177' <"$E2E_DIR/raw" | wc -c; }

# Welcome, rules, tour, cut, deal and the discard prompt with the computer's
# cards shown, where TERM has an F2 (ansi has none); the hand row as seen.
through_first_screens() {
  local f2
  f2=$(tput -T "$1" kf2 2>/dev/null) || f2=""
  wait_for_text "WELCOME TO PEGWARREN"
  send_bytes c
  wait_for_text "Any other letter key to start game"
  send_bytes s
  wait_for_text "PRESS A LETTER KEY"
  send_bytes x
  wait_for_text "This area is used for"
  send_keys Space
  wait_for_text_at 2 9 "Cut for dealer"
  wait_for_text_at 2 19 "Press space "
  send_keys Space
  wait_for_text "My cut"
  send_keys Space
  wait_until "the deal's prompt" screen_has "Your deal"
  send_keys Space
  wait_for_text_at 2 9 "which is the first"
  [ -n "$f2" ] || return 0
  send_bytes "$f2"  # as that terminal would send it
  wait_for_text_at 63 7 "REVEAL ON"
}

for term in xterm-256color vt100 ansi linux screen; do
  E2E_LANG=C start_logged_pane "$term" --seed 5
  through_first_screens "$term"
  row=$(text_at 36 19 17)
  [[ $row =~ ^([A2-9TJQK][hdcs] ){5}[A2-9TJQK][hdcs]$ ]] || fail "TERM=$term: the hand row reads '$row'"
  if tput -T "$term" kf2 >/dev/null 2>&1; then
    [[ $(text_at 36 9 11) =~ ^([A2-9TJQK][hdcs] ){3}[A2-9TJQK][hdcs]$ ]] ||
      fail "TERM=$term: the computer's hand reads '$(text_at 36 9 11)'"
  fi
  if [ "$term" = ansi ]; then
    # Its line drawing is code page 437's box bytes: ASCII signs instead.
    expect_text_at 64 10 "---------+----"
    expect_text_at 64 11 "Fifteens | 0"
  fi
  logged_output
  count=$(high_bytes)
  [ "$count" = 0 ] || fail "TERM=$term, LANG=C: $count bytes of 0x80 or more were sent"
  ascii_hand=$row
  pass "LANG=C, TERM=$term: only ASCII sent; the hand is $row"
done

# The same deal in a UTF-8 locale: every suit sign of that hand, and the
# same cards.
start_logged_pane xterm-256color --seed 5
through_first_screens xterm-256color
row=$(text_at 36 19 17)
for sign in ♥ ♦ ♣ ♠; do
  [[ $row == *"$sign"* ]] || fail "no $sign in the hand row '$row'"
done
letters=$row
letters=${letters//♥/h}
letters=${letters//♦/d}
letters=${letters//♣/c}
letters=${letters//♠/s}
[ "$letters" = "$ascii_hand" ] || fail "the UTF-8 hand '$row' is not the ASCII hand '$ascii_hand'"
logged_output
grep -qF "♠" "$E2E_DIR/raw" || fail "the spade's UTF-8 bytes were not sent"
pass "UTF-8: the hand shows $row"
