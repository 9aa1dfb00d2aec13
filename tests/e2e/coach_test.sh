# F5 in the real terminal: the coach page at the first discard, drawn in the
# help area, and left with a key that names no card.
source "$(dirname "$0")/lib.sh" "$@"

start_pane 80 25 tmux-256color "$E2E_BINARY" --seed 5 --no-record
wait_for_first_prompt
send_keys Space
wait_until "the cut" screen_has " cut "
send_keys Space
wait_until "the deal's prompt" screen_has " deal"
send_keys Space
wait_for_text_at 2 9 "which is the first"

send_keys F5
wait_for_text_at 2 21 "  # away  hand crib  net"
text_at 2 22 4 | grep -q '^  1 ' || fail "the best split is not first: $(text_at 2 22 40)"
pass "F5 shows the splits at the discard"

send_bytes x
wait_until "the page to go" test "$(text_at 2 21 25)" = "$(printf '%25s' '')"
expect_text_at 2 9 "which is the first"
pass "a key leaves the page and names no card"

# F10 from the prompt: each wait that follows passes on F10.
send_keys F10
wait_for_text "About to Quit"
for _ in 1 2 3 4 5 6; do
  screen_has "another game" && break
  send_keys F10
  sleep 0.3
done
wait_for_text "another game"
send_keys n
expect_status 0
expect_terminal_restored "after the coach"
