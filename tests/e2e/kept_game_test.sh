# The game kept between runs, with the real program: --new sets a kept game
# aside whole as game.old; without --new, and with --no-record, it is left
# where it is.
source "$(dirname "$0")/lib.sh" "$@"
E2E_KEEP_STATE=1
state="$XDG_STATE_HOME/pegwarren"
mkdir -p "$state"
# The check over every byte before it (FNV-1a, 32 bits).
check_of() {
  local text=$1 hash=2166136261 i code
  for ((i = 0; i < ${#text}; i++)); do
    printf -v code '%d' "'${text:i:1}"
    [ "${text:i:1}" != $'\n' ] || code=10
    hash=$(((hash ^ code) * 16777619 & 0xFFFFFFFF))
  done
  printf '%08x' "$hash"
}
body=$'pegwarren kept game 1\nseed 5\noptions\ntally 0 0\ntakebacks 0\nmarks\ndecisions 0\n'
kept="${body}check $(check_of "$body")"

leave_at_welcome() {
  wait_for_text "WELCOME TO PEGWARREN"
  send_keys F10
  expect_status 0
}

printf '%s\n' "$kept" >"$state/game"
start_pane 80 25 tmux-256color "$E2E_BINARY" --no-record --new
leave_at_welcome
[ "$(cat "$state/game")" = "$kept" ] || fail "--no-record --new touched the kept game"
[ ! -e "$state/game.old" ] || fail "--no-record --new set the kept game aside"
pass "--no-record leaves the kept game alone, --new or not"

start_pane 80 25 tmux-256color "$E2E_BINARY" --new
leave_at_welcome
[ ! -e "$state/game" ] || fail "--new left the kept game in its place"
[ "$(cat "$state/game.old")" = "$kept" ] || fail "game.old reads: $(cat "$state/game.old")"
pass "--new sets the kept game aside as game.old, whole"

# A second --new keeps the first game.old: the next is game.old.2, and the
# line after the run names it.
printf '%s\n' "$kept" >"$state/game"
start_pane 80 25 tmux-256color "$E2E_BINARY" --new
leave_at_welcome
[ "$(cat "$state/game.old")" = "$kept" ] || fail "the first game.old reads: $(cat "$state/game.old")"
[ "$(cat "$state/game.old.2")" = "$kept" ] || fail "game.old.2 reads: $(cat "$state/game.old.2" 2>&1)"
wait_for_text "The game set aside is kept as game.old.2"
pass "a second --new keeps the first game.old and names game.old.2"
