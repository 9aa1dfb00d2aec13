# Keys typed on the terminal reach the game as PC key codes: ordinary keys as
# their characters, function and cursor keys as 0 and the scan code, in the
# order they were typed; and a tone rings the terminal's bell. Driven through a small program on the terminal back
# end that logs what it reads (PEGWARREN_KEY_PROBE, set by CMake).
source "$(dirname "$0")/lib.sh" "$@"

probe=${PEGWARREN_KEY_PROBE:?PEGWARREN_KEY_PROBE names the key probe program}
log="$E2E_DIR/codes"

# Each key as tmux names it, and the codes the game must read.
cases=(
  "F1:0 59" "F2:0 60" "F3:0 61" "F4:0 62" "F5:0 63" "F10:0 68" "F11:0 133" "F12:0 134"
  "Up:0 72" "Down:0 80" "Left:0 75" "Right:0 77" "Home:0 71" "End:0 79"
  "PPage:0 73" "NPage:0 81" "IC:0 82" "DC:0 83"
  "t:116" "D:68" "Enter:13" "BSpace:8" "Space:32" "é:130"
)

start_pane 80 25 tmux-256color "$probe" "$log"
wait_for_text "Key probe ready"
want=()
for case in "${cases[@]}"; do
  send_keys "${case%%:*}"
  want+=(${case#*:})
done
# A lone Esc, given time to stand alone.
sleep 0.1
send_keys Escape
sleep 0.1
want+=(27)

# The tone rings the terminal's bell.
[ "$(pane_flag window_bell_flag)" = 0 ] || fail "the bell rang before the tone"
send_keys b
want+=(98)
bell_rang() { [ "$(pane_flag window_bell_flag)" = 1 ]; }
wait_until "the bell" bell_rang

send_keys q
want+=(113)

expect_status 0
got=$(tr '\n' ' ' <"$log")
[ "$got" = "${want[*]} " ] || fail "codes read: $got
wanted:     ${want[*]}"
expect_terminal_restored "after the key probe"
pass "keys arrive as PC codes, in order; the tone rings the bell"
