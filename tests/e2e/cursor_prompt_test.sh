# The full screen with the cursor at the prompt: with --cursor-at-prompt
# (or "cursor = prompt" in the settings) the terminal's cursor is shown
# and waits where the answer goes: after "Press space ", on the entry line
# of the discard, where it stays after a function key; without it the
# cursor stays hidden, as always.
source "$(dirname "$0")/lib.sh" "$@"

cursor() { tmuxc display -p -t g '#{cursor_flag} #{cursor_x},#{cursor_y}'; }
expect_cursor() {
  local want=$1 context=$2
  wait_until "the cursor at $want ($context)" test "$(cursor)" = "$want" ||
    fail "$context: the cursor is at $(cursor), not $want"
}

start_pane 80 25 xterm-256color "$E2E_BINARY" --seed 5 --cursor-at-prompt
wait_for_first_prompt
# "Press space " ends at column 13 of row 19.
expect_cursor "1 13,18" "at Press space"
send_keys Space
wait_until "the cut" screen_has " cut "
expect_cursor "1 13,18" "at the cut"
send_keys Space
wait_until "the deal's prompt" screen_has " deal"
send_keys Space
wait_for_text_at 2 9 "which is the first"
# The entry line of the message area: column 2 of row 12.
expect_cursor "1 1,11" "at the first discard"
send_keys F3
wait_for_text "SOUND OFF"
expect_cursor "1 1,11" "after a function key"
leave() {
  local _
  for _ in 1 2 3 4 5 6; do
    screen_has "another game" && break
    send_keys F10
    sleep 0.3
  done
  wait_for_text "another game"
  send_keys n
}
leave
expect_status 0
expect_terminal_restored "cursor at the prompt"
pass "the cursor at the prompt with --cursor-at-prompt"

mkdir -p "$XDG_CONFIG_HOME/pegwarren"
printf 'cursor = prompt\n' >"$XDG_CONFIG_HOME/pegwarren/settings"
start_pane 80 25 xterm-256color "$E2E_BINARY" --seed 5
wait_for_first_prompt
expect_cursor "1 13,18" "from the settings file"
leave
expect_status 0
rm -f "$XDG_CONFIG_HOME/pegwarren/settings"

start_pane 80 25 xterm-256color "$E2E_BINARY" --seed 5
wait_for_first_prompt
[ "$(pane_flag cursor_flag)" = 0 ] || fail "the cursor is shown without the option"
leave
expect_status 0
pass "the cursor hidden without it"
