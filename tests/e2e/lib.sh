# Shared helpers for the end-to-end tests: the built program in a tmux pane.
#
# Each test sources this file with the program's path as its first
# argument. It gets its own tmux server (a unique socket), its own scratch
# directory, and a cleanup that runs however the test ends. The program runs
# under a small wrapper shell that records the pane's terminal modes
# (stty -g) before and after it, and its exit status. Checks poll the pane for the
# text they expect instead of sleeping for fixed times.
set -euo pipefail
export LC_ALL=C.UTF-8  # so that bash counts the screen's characters, not bytes

E2E_BINARY=$(realpath "${1:?usage: $0 path/to/pegwarren}")
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pegwarren-e2e.XXXXXX")
E2E_SOCKET="pegwarren-e2e-$$-$RANDOM"
E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds to wait for any one thing
# The shell that runs the program with job control (built beside the tests).
E2E_JOB_SHELL=$(realpath "${PEGWARREN_JOB_SHELL:-$(dirname "$E2E_BINARY")/tests/pegwarren_job_shell}")
[ -x "$E2E_JOB_SHELL" ] || { echo "no job shell at $E2E_JOB_SHELL" >&2; exit 1; }
# The record of games goes to the test's own folder (or to E2E_DATA_HOME),
# never to the home folder of whoever runs the tests; the settings come
# from the test's own folder too, and the display is not preset by the
# environment of whoever runs them.
export XDG_DATA_HOME="${E2E_DATA_HOME:-$E2E_DIR/data}"
# So does the game kept between runs; each pane starts without one unless
# the test keeps it (E2E_KEEP_STATE) or names its own folder.
export XDG_STATE_HOME="${E2E_STATE_HOME:-$E2E_DIR/state}"
export XDG_CONFIG_HOME="$E2E_DIR/config"
unset NO_COLOR

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

tmuxc() { tmux -L "$E2E_SOCKET" "$@"; }

# The pane read and typed into: g, the program's, unless a test with two
# panes says another.
E2E_PANE=g
screen_text() { tmuxc capture-pane -p -t "$E2E_PANE" 2>/dev/null; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- the pane ---" >&2
  screen_text >&2 || true
  exit 1
}

pass() { echo "ok: $*"; }

process_gone() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# start_pane COLUMNS LINES TERM [COMMAND...]: a fresh pane running the
# command (the game when none is given) with that TERM, in a UTF-8 locale
# unless E2E_LANG names another.
start_pane() {
  local columns=$1 lines=$2 term=$3
  shift 3
  [ $# -gt 0 ] || set -- "$E2E_BINARY"
  # The previous pane's server must be gone before a new one takes the
  # socket: a client that reaches a server still shutting down fails with
  # "server exited unexpectedly".
  local old_server
  old_server=$(tmuxc display -p '#{pid}' 2>/dev/null) || old_server=""
  tmuxc kill-server 2>/dev/null || true
  [ -z "$old_server" ] || wait_until "the previous tmux server to end" process_gone "$old_server"
  rm -f "$E2E_DIR"/status "$E2E_DIR"/stty.before "$E2E_DIR"/stty.after "$E2E_DIR"/continue
  [ -n "${E2E_KEEP_STATE:-}${E2E_STATE_HOME:-}" ] || rm -rf "$E2E_DIR/state"
  cat >"$E2E_DIR/tmux.conf" <<'CONF'
set -g status off
CONF
  cat >"$E2E_DIR/run.sh" <<WRAPPER
# Job control, as in an interactive shell: the job shell runs the program
# in its own process group in the foreground, so Ctrl-C and Ctrl-Z reach it
# alone, and brings a stopped program back each time the test asks for it.
# The trap keeps this shell from ending itself when the program dies of
# Ctrl-C.
trap : INT
stty -g >"$E2E_DIR/stty.before"
"$E2E_JOB_SHELL" "$E2E_DIR/continue" "\$@"
status=\$?
echo "\$status" >"$E2E_DIR/status.part"
stty -g >"$E2E_DIR/stty.after"
mv "$E2E_DIR/status.part" "$E2E_DIR/status"
# The pane stays alive, so its flags show the terminal the program left.
exec sleep 3600
WRAPPER
  local command
  command="env -u LC_ALL -u LC_CTYPE -u ESCDELAY TERM=$term LANG=${E2E_LANG:-C.UTF-8} bash $E2E_DIR/run.sh"
  command+=$(printf ' %q' "$@")
  tmuxc -f "$E2E_DIR/tmux.conf" new-session -d -s g -x "$columns" -y "$lines" "$command"
}

# wait_until DESCRIPTION COMMAND...: polls until the command succeeds.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.05
  done
}

screen_has() { screen_text | grep -qF -- "$1"; }
wait_for_text() { wait_until "\"$1\" on the screen" screen_has "$1"; }

# The text of LEN cells from screen column COL of pane row ROW (1-based).
text_at() {
  local column=$1 row=$2 length=$3 line
  line=$(screen_text | sed -n "${row}p")
  line=$(printf '%-200s' "$line")
  printf '%s' "${line:column-1:length}"
}

text_at_is() { [ "$(text_at "$1" "$2" "${#3}")" = "$3" ]; }

expect_text_at() {
  text_at_is "$@" || fail "at column $1 row $2: wanted '$3', found '$(text_at "$1" "$2" "${#3}")'"
}

wait_for_text_at() { wait_until "'$3' at column $1 row $2" text_at_is "$@"; }

# A tmux format of the pane, e.g. pane_flag alternate_on.
pane_flag() { tmuxc display -p -t g "#{$1}"; }

send_keys() { tmuxc send-keys -t "$E2E_PANE" "$@"; }
send_bytes() { tmuxc send-keys -t "$E2E_PANE" -l "$1"; }
resize_pane() { tmuxc resize-window -t g -x "$1" -y "$2"; }

# The program under the wrapper's job shell, once it runs.
program_pid() {
  local wrapper shell
  wrapper=$(pane_flag pane_pid)
  shell=$(pgrep -P "$wrapper" | head -n 1)
  [ -n "$shell" ] && pgrep -P "$shell" | head -n 1
}

# Brings a program stopped by Ctrl-Z back to the foreground, as fg does
# (as often as it stops).
continue_program() { touch "$E2E_DIR/continue"; }

has_status() { [ -s "$E2E_DIR/status" ]; }
wait_for_exit() {
  wait_until "the program to end" has_status
  cat "$E2E_DIR/status"
}

expect_status() {
  local want=$1 got
  got=$(wait_for_exit)
  [ "$got" = "$want" ] || fail "exit status $got, wanted $want"
}

# The terminal as it was before the program: the same modes, the ordinary
# screen, the cursor shown, keypad and mouse reports off.
expect_terminal_restored() {
  local context=$1
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" ||
    fail "$context: tty modes changed: $(cat "$E2E_DIR/stty.before") -> $(cat "$E2E_DIR/stty.after")"
  local flag
  for flag in alternate_on keypad_flag mouse_any_flag mouse_all_flag mouse_button_flag \
    mouse_standard_flag mouse_sgr_flag; do
    [ "$(pane_flag "$flag")" = 0 ] || fail "$context: $flag still set after the program ended"
  done
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "$context: the cursor is still hidden"
}

# The welcome screen: colour, then start the game without the rules.
pass_welcome() {
  wait_for_text "WELCOME TO PEGWARREN"
  send_bytes c
  wait_for_text "Any other letter key to start game"
  send_bytes x
}

# The game table at a "Press space " wait.
wait_for_table_prompt() {
  wait_for_text_at 33 1 "Pegwarren "
  wait_for_text_at 2 19 "Press space "
}

# The game's first wait, the cut for the deal, past the welcome screen.
wait_for_first_prompt() {
  pass_welcome
  wait_for_table_prompt
}

# The pane with its colours and attributes as SGR sequences. tmux writes
# only the changes from one cell to the next, across line ends too.
screen_sgr() { tmuxc capture-pane -p -e -t g 2>/dev/null; }

# style_at COL ROW: the colours and attributes of one cell of the pane, as
# "fg=N bg=N" with the 256-colour indices (or "default"), followed by
# " bold", " blink", " reverse" where they are on. Cells past the end of a
# row's text show the style that was current there.
style_at() {
  local column=$1 row=$2 n=0 line part text params code width col
  local fg=default bg=default bold= blink= reverse=
  local -a parts codes
  while IFS= read -r line; do
    n=$((n + 1))
    col=1
    IFS=$'\e' read -r -a parts <<<"$line" || true
    local first=1
    for part in "${parts[@]}"; do
      if [ "$first" = 1 ]; then
        first=0
        text=$part
      else
        params=${part#\[}
        params=${params%%m*}
        text=${part#*m}
        IFS=';' read -r -a codes <<<"$params" || true
        [ ${#codes[@]} -gt 0 ] || codes=(0)
        local i=0
        while [ $i -lt ${#codes[@]} ]; do
          code=${codes[i]:-0}
          case $code in
            0) fg=default bg=default bold= blink= reverse= ;;
            1) bold=" bold" ;;
            5) blink=" blink" ;;
            7) reverse=" reverse" ;;
            22) bold= ;;
            25) blink= ;;
            27) reverse= ;;
            3[0-7]) fg=$((code - 30)) ;;
            9[0-7]) fg=$((code - 90 + 8)) ;;
            39) fg=default ;;
            4[0-7]) bg=$((code - 40)) ;;
            10[0-7]) bg=$((code - 100 + 8)) ;;
            49) bg=default ;;
            38 | 48)
              if [ "${codes[i + 1]:-}" = 5 ]; then
                [ "$code" = 38 ] && fg=${codes[i + 2]} || bg=${codes[i + 2]}
                i=$((i + 2))
              elif [ "${codes[i + 1]:-}" = 2 ]; then
                [ "$code" = 38 ] && fg=rgb || bg=rgb
                i=$((i + 4))
              fi
              ;;
          esac
          i=$((i + 1))
        done
      fi
      # Shift out and shift in (line drawing) take no cell.
      text=${text//$'\x0e'/}
      text=${text//$'\x0f'/}
      width=${#text}
      if [ "$n" = "$row" ] && [ "$column" -ge "$col" ] && [ "$column" -lt $((col + width)) ]; then
        echo "fg=$fg bg=$bg$bold$blink$reverse"
        return 0
      fi
      col=$((col + width))
    done
    if [ "$n" = "$row" ]; then
      echo "fg=$fg bg=$bg$bold$blink$reverse"
      return 0
    fi
  done < <(screen_sgr)
  echo "fg=$fg bg=$bg$bold$blink$reverse"
}

expect_style_at() {
  local got
  got=$(style_at "$1" "$2")
  [ "$got" = "$3" ] || fail "style at column $1 row $2: wanted '$3', found '$got'"
}

# The text of pane row ROW without its trailing blanks (tmux does not keep
# blanks that were never written over).
row_text() {
  local line
  line=$(screen_text | sed -n "$1p")
  printf '%s' "${line%"${line##*[! ]}"}"
}

expect_row() {
  local got
  got=$(row_text "$1")
  [ "$got" = "$2" ] || fail "row $1: wanted '$2', found '$got'"
}

# Mouse reports in the SGR form (TERM=xterm-256color): a press and a release
# of BUTTON (0 left, 1 middle, 2 right) at screen cell COLUMN, ROW (1-based).
sgr_click() {
  send_bytes $'\e[<'"$1;$2;$3M"
  send_bytes $'\e[<'"$1;$2;$3m"
}

# A snapshot of the pane's rows, for reading many cells from one capture:
# take_snapshot fills SNAPSHOT; snapshot_at COL ROW LEN sets REPLY to the
# text of those cells. Neither starts a process beyond the one capture.
SNAPSHOT=()
take_snapshot() { mapfile -t SNAPSHOT < <(screen_text); }
snapshot_at() {
  local line
  printf -v line '%-200s' "${SNAPSHOT[$2 - 1]:-}"
  REPLY=${line:$1-1:$3}
}

# snapshot_cards ROW COUNT: the cards of a row of the card table in the
# snapshot, from screen column 36 in slots of three cells, into the array
# CARDS as typed names: value letter and suit letter in lower case ("th"
# for the ten of hearts, with the suit as a sign or, in an ASCII locale, a
# letter); an empty slot gives "-".
CARDS=()
snapshot_cards() {
  local row=$1 count=$2 k
  CARDS=()
  for ((k = 0; k < count; k++)); do
    snapshot_at $((36 + 3 * k)) "$row" 2
    case $REPLY in
      [A2-9TJQK][♥h]) CARDS+=("${REPLY:0:1}h") ;;
      [A2-9TJQK][♦d]) CARDS+=("${REPLY:0:1}d") ;;
      [A2-9TJQK][♣c]) CARDS+=("${REPLY:0:1}c") ;;
      [A2-9TJQK][♠s]) CARDS+=("${REPLY:0:1}s") ;;
      *) CARDS+=(-) ;;
    esac
  done
  CARDS=("${CARDS[@],,}")
}

# pip_value NAME: sets REPLY to the pip value of a card named as
# snapshot_cards names it (0 for an empty slot).
pip_value() {
  case ${1:0:1} in
    a) REPLY=1 ;;
    [2-9]) REPLY=${1:0:1} ;;
    [tjqk]) REPLY=10 ;;
    *) REPLY=0 ;;
  esac
}

# From a "Press space " wait of a game: F10 asks to quit, the waits that
# follow pass on F10 (keys typed ahead are read in order), any key but Y
# refuses another game; the program ends with status 0 and the terminal as
# it was.
quit_through_tally() {
  send_keys F10
  wait_for_text "About to Quit"
  send_keys F10 F10
  wait_for_text "another game"
  send_keys n
  expect_status 0
  expect_terminal_restored "$1"
}
