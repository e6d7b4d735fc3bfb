#!/usr/bin/env bash
# Plays the Windows program under Wine on a virtual display (Xvfb) and checks what a
# player would meet, each check ending in one line: "ok: ..." or "FAIL: ...".
#
#   scripts/windows-checks.sh [BUILD_FOLDER]      (default build/windows, made by
#                                                  scripts/windows-build.sh)
#
#   options   the program starts and shows its options screen
#   match     a whole match played with keys only, to the records tab
#   resume    Esc at the table keeps the match; a new start under the same name goes on
#             at the same card
#   second    a second start brings the first copy to the front and ends
#   cyrillic  the results file in a folder whose path has Cyrillic letters
#   qt-tests  the tests of the Qt folders, on Qt's offscreen platform, under Wine
#   installer silent install, the Start-menu entry's start with --data-folder, silent
#             uninstall that keeps the results file
#
# ORVANEL_CHECKS picks some of them (a space-separated list). Screenshots land in
# BUILD_FOLDER/shots. ORVANEL_CHECK_PROGRAM=path runs the checks that need no Wine
# against a Linux build of orvanel instead (for comparing the screens).
set -uo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build/windows}"
build="$(cd "$build" 2>/dev/null && pwd)" || {
  echo "windows-checks: FAIL: no build folder ${1:-build/windows}; run scripts/windows-build.sh"
  exit 1
}
. "$root/scripts/windows-qt.sh"
cache="$(orvanel_qt_cache)"
dist="$build/Orvanel"
shots="$build/shots"
work="$build/checks"
native="${ORVANEL_CHECK_PROGRAM:-}"
checks="${ORVANEL_CHECKS:-options match resume second cyrillic qt-tests installer}"
title="Tavik's Orvanel"
failures=0
started=$SECONDS

ok() { echo "windows-checks: ok: $*"; }
fail() {
  echo "windows-checks: FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$shots" "$work"
mkdir -p "$shots" "$work"

# --- Wine, in a prefix of its own in the cache, with the fonts the program asks for ---
wine=""
for candidate in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$candidate" >/dev/null 2>&1; then
    wine="$(command -v "$candidate")"
    break
  fi
done
wineserver="$(dirname "${wine:-/usr/bin/wine64}")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"
export WINEPREFIX="$cache/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "$native" ]; then
  [ -n "$wine" ] || { echo "windows-checks: FAIL: Wine is missing (package wine64)"; exit 1; }
  [ -f "$dist/orvanel.exe" ] || { echo "windows-checks: FAIL: no $dist/orvanel.exe; run scripts/windows-build.sh"; exit 1; }
  if [ ! -f "$WINEPREFIX/.orvanel-fonts" ]; then
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    # Times New Roman and Arial are Windows' own fonts; Liberation Serif and Sans have
    # the same metrics.
    for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
      "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f \
        </dev/null >/dev/null 2>&1
    done
    "$wineserver" -w
    touch "$WINEPREFIX/.orvanel-fonts"
  fi
fi

# --- The virtual display ---
number=70
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "$native" ] || "$wineserver" -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 300); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || { echo "windows-checks: FAIL: the virtual display $DISPLAY did not start"; exit 1; }
[ -n "$native" ] || "$wineserver" -p 2>/dev/null

# --- Helpers ---

# start_program FOLDER [ARGS...]: starts the program with FOLDER as its current folder;
# its pid in $program, its output in FOLDER/../NAME.log.
start_program() {
  local folder="$1"
  shift
  local log="$work/$(basename "$folder").log"
  if [ -n "$native" ]; then
    (cd "$folder" && exec "$native" "$@") >>"$log" 2>&1 &
  else
    (cd "$folder" && exec "$wine" "$dist/orvanel.exe" "$@") >>"$log" 2>&1 &
  fi
  program=$!
}

# The visible window with exactly this title, waited for up to SECONDS (default 60).
find_window() {
  local name="$1" limit="${2:-60}" id=""
  local tries=$((limit * 5))
  for _ in $(seq "$tries"); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}

# The visible windows of the display with a title, one "id title" a line.
visible_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

shot() {
  [ -n "$1" ] || return 1
  import -window "$1" "$shots/$2.png" 2>/dev/null
}

# Keys to a window: it gets the focus first.
keys() {
  local id="$1"
  shift
  timeout 3 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
  sleep 0.1
  xdotool key --clearmodifiers --delay 60 "$@"
}

type_text() {
  local id="$1"
  shift
  xdotool windowfocus "$id" 2>/dev/null
  sleep 0.1
  xdotool type --delay 60 "$1"
}

# Waits for the program to end (up to SECONDS); kills it when it doesn't.
end_program() {
  local limit="${1:-30}"
  for _ in $(seq $((limit * 5))); do
    kill -0 "$program" 2>/dev/null || { wait "$program" 2>/dev/null; return 0; }
    sleep 0.2
  done
  kill "$program" 2>/dev/null
  [ -n "$native" ] || "$wineserver" -k 2>/dev/null
  wait "$program" 2>/dev/null
  return 1
}

# Closes the program from its options screen (Esc) and waits for its end.
close_from_options() {
  local id
  id=$(find_window "$title" 5)
  [ -n "$id" ] && keys "$id" Escape
  end_program 30
}

# The focused window, or its top-level window: the one with a title.
focused_top() {
  local id
  id=$(xdotool getwindowfocus 2>/dev/null) || return
  while [ -n "$id" ] && [ "$id" != 0 ]; do
    if [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ]; then
      echo "$id"
      return
    fi
    id=$(xwininfo -id "$id" -children 2>/dev/null | awk '/Parent window id:/ {print $4}')
    case "$id" in 0x*) id=$((id)) ;; *) return ;; esac
  done
}

# From the options screen with a name in the name box, to the table: Enter on the
# options screen, Enter on whatever it says first (a new name's password question: no
# password; "your unfinished game awaits"), until the table is there (up to 60 s).
to_table() {
  local options="$1" dialog
  for _ in $(seq 40); do
    [ -n "$(table_window)" ] && return 0
    dialog=$(dialog_window "$options" "")
    if [ -n "$dialog" ]; then
      keys "$dialog" Return
    else
      keys "$options" Return
    fi
    sleep 1.5
  done
  [ -n "$(table_window)" ]
}

# The table's window: its title is the program's title and the game's number.
table_window() {
  visible_windows | awk -v t="$title — " 'index(substr($0, index($0, " ") + 1), t) == 1 {print $1; exit}'
}

# A dialog in front: a visible window that is neither the options screen nor the table.
dialog_window() {
  local options="$1" table="$2"
  visible_windows | awk -v o="$options" -v t="$table" '$1 != o && $1 != t {print $1}' | tail -n 1
}

# Sets the computer players' pause to the shortest (0.11 s) with keys: Ctrl+Tab to the
# settings tab, Tab three times to the speed caption, Space twice (1.0 -> 0.5 -> 0.11),
# back to the players tab. The focus starts in the name box.
fastest_speed() {
  keys "$1" ctrl+Tab Tab Tab Tab space space ctrl+shift+Tab
}

# Plays at the table with keys only until the table closes and the options screen is
# alone again: Right selects a playable card (or the first card to give in the
# exchange), Enter plays or gives it, or answers a dialog with its default. Gives up
# after LIMIT seconds. Prints the number of rounds of keys sent.
play_with_keys() {
  local options="$1" limit="$2" table="" dialog="" seen="" quiet=0 rounds=0
  local deadline=$((SECONDS + limit))
  while [ $SECONDS -lt $deadline ]; do
    table=$(table_window)
    dialog=$(dialog_window "$options" "$table")
    if [ -n "$dialog" ]; then
      keys "$dialog" Right Return
      quiet=0
    elif [ -n "$table" ]; then
      seen=1
      keys "$table" Right Return
      quiet=0
    elif [ -n "$seen" ]; then
      quiet=$((quiet + 1))
      [ $quiet -ge 5 ] && { echo "$rounds"; return 0; }
    fi
    rounds=$((rounds + 1))
    sleep 0.1
  done
  echo "$rounds"
  return 1
}

# Waits until the window's picture holds still (the table waits for the player), up to
# LIMIT seconds, and saves it as NAME. The computer players' pause is 0.11 s.
steady_shot() {
  local id="$1" name="$2" limit="${3:-60}" previous="" current
  local deadline=$((SECONDS + limit))
  [ -n "$id" ] || return 1
  while [ $SECONDS -lt $deadline ]; do
    import -window "$id" "$shots/$name.png" 2>/dev/null || return 1
    current=$(md5sum <"$shots/$name.png")
    if [ "$current" = "$previous" ]; then
      return 0
    fi
    previous="$current"
    sleep 1
  done
  return 1
}

# The share of pixels (in thousandths) that differ between two screenshots.
differing() {
  local a="$1" b="$2" pixels total
  pixels=$(compare -metric AE -fuzz 10% "$a" "$b" null: 2>&1 | cut -d' ' -f1)
  total=$(identify -format '%[fx:w*h]' "$a")
  echo $(( ${pixels%.*} * 1000 / total ))
}
