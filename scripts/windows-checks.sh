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
# ORVANEL_CHECK_ZOOM=PERCENT (e.g. 200) plays the match with the table's window made that
# much larger than it opens, on a display large enough for it.
set -uo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build/windows}"
build="$(cd "$build" 2>/dev/null && pwd)" || {
  echo "windows-checks: FAIL: no build folder ${1:-build/windows}; run scripts/windows-build.sh"
  exit 1
}
. "$root/scripts/deps.sh"
. "$root/scripts/windows-qt.sh"
cache="$(orvanel_qt_cache)"
dist="$build/Orvanel"
shots="$build/shots"
work="$build/checks"
native="${ORVANEL_CHECK_PROGRAM:-}"
checks="${ORVANEL_CHECKS:-options match resume second cyrillic qt-tests installer}"
zoom="${ORVANEL_CHECK_ZOOM:-100}"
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
wine="$(orvanel_wine)"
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
  # The display has no window manager: the X focus the checks give a window (as a window
  # manager would, and as Windows itself gives it back to a window when its dialog closes)
  # is what activates it, so Wine is told to take it as such.
  if [ ! -f "$WINEPREFIX/.orvanel-focus" ]; then
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /d N /f </dev/null >/dev/null 2>&1
    "$wineserver" -w
    touch "$WINEPREFIX/.orvanel-focus"
  fi
fi

# --- The virtual display ---
number=70
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
screen=1280x1024
[ "$zoom" -le 100 ] || screen=$((1280 * zoom / 100))x$((1024 * zoom / 100))
Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "$native" ] || "$wineserver" -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# A copy left running in this prefix by an interrupted run would answer as the first copy.
[ -n "$native" ] || "$wineserver" -k 2>/dev/null
for _ in $(seq 300); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || { echo "windows-checks: FAIL: the virtual display $DISPLAY did not start"; exit 1; }

# --- Helpers ---

# start_program FOLDER [ARGS...]: starts the program with FOLDER as its current folder;
# its pid in $program, its output in FOLDER/../NAME.log.
start_program() {
  local folder="$1"
  shift
  local log="$work/$(basename "$folder").log"
  if [ -n "$native" ]; then
    # ALSA's null device stands in for a sound card, so the table's sounds really play.
    mkdir -p "$work/home"
    printf 'pcm.!default { type null }\n' >"$work/home/.asoundrc"
    (cd "$folder" && HOME="$work/home" exec "$native" "$@") >>"$log" 2>&1 &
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
  # Bounded: a window that goes away while it is read can leave import waiting.
  timeout 30 import -window "$1" "$shots/$2.png" 2>/dev/null
}

# The screen where the window is, with any dialog or tooltip over it, as a player sees it.
seen_shot() {
  [ -n "$1" ] || return 1
  local place
  place=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
  timeout 30 import -window root -crop "$place" +repage "$shots/$2.png" 2>/dev/null
}

# Keys to a window: it gets the focus first. None when the window has gone meanwhile (a
# table that closed between a look and the keys): they would reach whatever window has
# the focus then, the options screen, where Enter may press a caption that ends the program.
keys() {
  local id="$1"
  shift
  timeout 3 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null ||
    return 1
  sleep 0.1
  xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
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

# True once the program has ended within the seconds given; it is left running if not.
end_program_within() {
  for _ in $(seq $(($1 * 5))); do
    kill -0 "$program" 2>/dev/null || return 0
    sleep 0.2
  done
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
  local options="$1" limit="$2" table="" dialog="" seen="" quiet=0 rounds=0 escaped=""
  local deadline=$((SECONDS + limit))
  while [ $SECONDS -lt $deadline ]; do
    table=$(table_window)
    dialog=$(dialog_window "$options" "$table")
    if [ -n "$dialog" ] && [ -z "$table" ] && [ -n "$seen" ]; then
      # The table has gone: a last Enter on the records opened a player's statistics,
      # which one Esc closes (a second, sent while it is going, would reach the options
      # screen and end the program); the Esc goes only once the statistics window has the
      # focus, which under Wine can lag behind the window's showing. Any other window left
      # takes its default.
      if [ "$dialog" = "$escaped" ]; then
        :
      elif xdotool getwindowname "$dialog" 2>/dev/null | grep -q -e '^Statistics: ' -e '^Статистика: '; then
        timeout 3 xdotool windowfocus --sync "$dialog" 2>/dev/null
        sleep 0.2
        if [ "$(focused_top)" = "$dialog" ]; then
          xdotool key --clearmodifiers Escape
          escaped="$dialog"
        fi
      else
        keys "$dialog" Return
      fi
    elif [ -n "$dialog" ]; then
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
  local id="$1" name="$2" limit="${3:-60}" previous="" current same=0
  local deadline=$((SECONDS + limit))
  [ -n "$id" ] || return 1
  # Three equal pictures a second apart: the pause after a trick is shorter.
  while [ $SECONDS -lt $deadline ]; do
    timeout 30 import -window "$id" "$shots/$name.png" 2>/dev/null || return 1
    current=$(md5sum <"$shots/$name.png")
    if [ "$current" = "$previous" ]; then
      same=$((same + 1))
      [ $same -ge 2 ] && return 0
    else
      same=0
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

# The results file's streams, read by the Windows tool (or the Linux one with a Linux
# program). Prints the stream's bytes.
store_get() {
  local folder="$1" stream="$2"
  if [ -n "$native" ]; then
    (cd "$folder" && "$(dirname "$native")/orvanel-tool" store get "OV11 Results.rsd" "$stream")
  else
    (cd "$folder" && "$wine" "$dist/orvanel-tool.exe" store get "OV11 Results.rsd" "$stream") 2>/dev/null
  fi
}

# Starts the program in FOLDER and waits for its options screen; its window in $options.
open_options() {
  local folder="$1"
  shift
  # No copy left by an earlier check may answer for this one.
  if [ -z "$native" ]; then
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
  fi
  start_program "$folder" "$@"
  options=$(find_window "$title" 90)
}

check_options() {
  local folder="$work/options" begun=$SECONDS
  mkdir -p "$folder"
  open_options "$folder"
  if [ -z "$options" ]; then
    fail "options: no window \"$title\" within 90 s (log: $work/options.log)"
    end_program 5
    return
  fi
  local seconds=$((SECONDS - begun))
  sleep 1
  shot "$options" options
  local size
  size=$(xwininfo -id "$options" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  close_from_options || fail "options: the program did not end after Esc"
  if [ "$size" != "452x426" ]; then
    fail "options: the options screen is $size, not 452x426 (shots/options.png)"
  else
    ok "options screen shown after ${seconds} s, 452x426 (shots/options.png)"
  fi
}

check_match() {
  local folder="$work/match"
  mkdir -p "$folder"
  open_options "$folder"
  [ -n "$options" ] || { fail "match: the options screen did not appear"; end_program 5; return; }
  type_text "$options" "Keyboard"
  fastest_speed "$options"
  to_table "$options" || { fail "match: Enter on the options screen opened no table"; end_program 5; return; }
  local table
  table=$(table_window)
  sleep 1
  if [ "$zoom" -ne 100 ]; then
    # Made larger as a player drags its corner: the table zooms into the new size.
    local size wanted
    xdotool mousemove 0 0
    xdotool windowmove "$table" 0 0
    size=$(xwininfo -id "$table" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    set -- $size
    wanted="$(($1 * zoom / 100))x$(($2 * zoom / 100))"
    xdotool windowsize "$table" $(($1 * zoom / 100)) $(($2 * zoom / 100))
    sleep 2
    size=$(xwininfo -id "$table" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = "$wanted" ] || { fail "match: the table is $size after a resize to $wanted"; }
    # A card on its way into the trick, caught mid-slide, at the human's first turn
    # (Enter first answers a dialog of the exchange that may come before it).
    local turn
    for turn in 1 2 3 4 5 6; do
      [ -z "$(dialog_window "$options" "$table")" ] || keys "$(dialog_window "$options" "$table")" Return
      keys "$table" Right Return
      sleep 0.08
      seen_shot "$table" "table-zoomed-motion-$turn"
      sleep 0.6
    done
    seen_shot "$table" table-zoomed
  fi
  shot "$table" table-first
  local begun=$SECONDS rounds
  if ! rounds=$(play_with_keys "$options" 1500); then
    shot "$(table_window)" match-stuck
    fail "match: no end of the match after 25 minutes of keys (shots/match-stuck.png)"
    end_program 5
    return
  fi
  sleep 1
  if ! kill -0 "$program" 2>/dev/null; then
    wait "$program" 2>/dev/null
    fail "match: the program ended by itself after the match (status $?; log: $work/match.log)"
    return
  fi
  shot "$options" records
  close_from_options
  local records
  records=$(store_get "$folder" ORVA | tr -d '\r')
  if printf '%s\n' "$records" | grep -qx "Keyboard"; then
    ok "a whole match played with keys at $zoom % in $((SECONDS - begun)) s ($rounds rounds of keys), Keyboard in the records (shots/records.png)"
  else
    fail "match: the table closed but the records hold no Keyboard (shots/records.png)"
  fi
}

check_resume() {
  local folder="$work/resume"
  mkdir -p "$folder"
  open_options "$folder"
  [ -n "$options" ] || { fail "resume: the options screen did not appear"; end_program 5; return; }
  type_text "$options" "Keeper"
  # Auto play off (Space on the caption two Tabs after the language), so the table holds
  # still only where the player must choose; then the shortest pause.
  keys "$options" ctrl+Tab Tab Tab space ctrl+shift+Tab
  fastest_speed "$options"
  to_table "$options" || { fail "resume: no table"; end_program 5; return; }
  local table dialog
  for _ in $(seq 3); do
    table=$(table_window)
    dialog=$(dialog_window "$options" "$table")
    if [ -n "$dialog" ]; then
      keys "$dialog" Right Return
    else
      keys "$table" Right Return
    fi
    sleep 0.5
  done
  # Wait for a dialog to go away and the table to hold still, waiting for a card.
  for _ in $(seq 10); do
    table=$(table_window)
    dialog=$(dialog_window "$options" "$table")
    [ -z "$dialog" ] && break
    keys "$dialog" Return
    sleep 1
  done
  steady_shot "$table" resume-before 60 || { fail "resume: the table never held still"; end_program 5; return; }
  keys "$table" Escape
  if ! end_program 30; then
    fail "resume: Esc at the table did not end the program"
    return
  fi
  # The saved games: a first line, then one line per player, a game or "no game".
  if ! store_get "$folder" SAVED | tr -d '\r' | awk 'NR > 1 && length($0) > 10' | grep -q .; then
    fail "resume: Esc left no saved game in the results file"
    return
  fi
  open_options "$folder"
  [ -n "$options" ] || { fail "resume: the second start showed no options screen"; end_program 5; return; }
  type_text "$options" "Keeper"
  to_table "$options" || { fail "resume: the second start opened no table"; end_program 5; return; }
  table=$(table_window)
  steady_shot "$table" resume-after 60
  keys "$table" Escape
  end_program 30
  local differ
  differ=$(differing "$shots/resume-before.png" "$shots/resume-after.png")
  if [ "$differ" -le 30 ]; then
    ok "Esc saved the match; the new start goes on at the same card ($differ‰ of the table differs: portraits)"
  else
    fail "resume: the table after the new start differs from the one left in $differ‰ of its pixels (shots/resume-before.png, resume-after.png)"
  fi
}

check_second() {
  local folder="$work/second"
  mkdir -p "$folder"
  open_options "$folder"
  [ -n "$options" ] || { fail "second: the options screen did not appear"; end_program 5; return; }
  local first=$program
  start_program "$folder"
  local second=$program status=0
  # The second copy ends with status 0 only when the first answered that it came forward
  # (1: it could not be reached).
  if end_program 60; then
    wait "$second" 2>/dev/null
    status=$?
  else
    status=timeout
  fi
  sleep 2
  local count focus
  count=$(visible_windows | grep -c " $title\$")
  focus=$(focused_top)
  shot "$options" second-raised
  program=$first
  close_from_options
  if [ "$status" != 0 ]; then
    fail "second: the second copy ended with status $status, not 0 (the first copy raised) (log: $work/second.log)"
  elif [ "$count" != 1 ]; then
    fail "second: $count options screens after the second start"
  else
    # Without a window manager the X focus says little about Windows' foreground window:
    # it is reported, not required.
    local where="elsewhere"
    [ "$focus" = "$options" ] && where="on the first copy's window"
    ok "a second start ended at once (status 0: the first copy showed its window), one options screen; X focus $where (shots/second-raised.png)"
  fi
}

check_cyrillic() {
  local folder="$work/Игрок Орванель"
  mkdir -p "$folder"
  open_options "$folder"
  [ -n "$options" ] || { fail "cyrillic: the options screen did not appear in $folder"; end_program 5; return; }
  type_text "$options" "Cyrillic"
  to_table "$options" || { fail "cyrillic: no table"; end_program 5; return; }
  sleep 2
  local table
  table=$(table_window)
  keys "$table" Escape
  end_program 30
  if [ ! -f "$folder/OV11 Results.rsd" ]; then
    fail "cyrillic: no results file in $folder"
  elif ! store_get "$folder" HUMAN | tr -d '\r' | grep -qx "Cyrillic"; then
    fail "cyrillic: the results file in $folder does not hold the player"
  else
    ok "the results file written and read in a folder named with Cyrillic letters"
  fi
}

# The tests of the Qt folders, built for Windows by scripts/windows-build.sh, run by
# CTest through Wine on Qt's offscreen platform, with Qt's DLLs on Wine's path.
check_qt_tests() {
  local obj="$build/obj" qt
  qt="$(orvanel_qt_prefix)"
  local log="$work/qt-tests.log"
  # Qt's DLLs and the compiler's runtime DLLs, found by Wine on its path.
  local runtime path folder
  runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
  for folder in "$qt/bin" "$runtime" /usr/x86_64-w64-mingw32/lib; do
    path="${path:+$path;}$("$wine" winepath -w "$folder" 2>/dev/null)"
  done
  if WINEPATH="$path" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$obj" --output-on-failure --timeout 600 \
    -R '^(module|widgets|table|options|app)_test$' >"$log" 2>&1; then
    ok "the Qt tests under Wine: $(grep -E 'tests passed' "$log" | tail -n 1)"
  else
    fail "qt-tests: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1) (log: $log)"
  fi
}

check_installer() {
  local setup
  setup=$(ls "$build"/Orvanel-Setup-*.exe 2>/dev/null | head -n 1)
  [ -n "$setup" ] || { fail "installer: no Orvanel-Setup-*.exe in $build"; return; }
  local drive="$WINEPREFIX/drive_c"
  local installed="$drive/Program Files/Orvanel"
  local link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvanel.lnk"
  local appdata
  appdata="$("$wine" winepath -u "$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)"
  rm -rf "$installed" "$appdata/Orvanel"
  "$wine" "$setup" /S </dev/null >"$work/install.log" 2>&1
  "$wineserver" -w
  if [ ! -f "$installed/orvanel.exe" ] || [ ! -f "$link" ]; then
    fail "installer: /S left no $installed/orvanel.exe or no Start-menu entry"
    return
  fi
  local version
  version=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel' /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '/DisplayVersion/ {print $NF}')
  # The Start-menu entry, as the shell starts it.
  (cd "$work" && "$wine" start /wait /unix "$link") >"$work/start-menu.log" 2>&1 &
  program=$!
  options=$(find_window "$title" 90)
  if [ -z "$options" ]; then
    fail "installer: the Start-menu entry showed no options screen"
    return
  fi
  shot "$options" installed-options
  type_text "$options" "Installed"
  to_table "$options" || { fail "installer: no table from the installed program"; return; }
  sleep 2
  local table
  table=$(table_window)
  shot "$table" installed-table
  # Esc ends the program from the table; a message the deal opened with takes the first
  # Esc, so it goes again to whatever has the focus until the program has ended.
  keys "$table" Escape
  for _ in 1 2 3 4 5; do
    end_program_within 6 && break
    keys "$(focused_top)" Escape
  done
  end_program 30
  local results="$appdata/Orvanel/OV11 Results.rsd"
  for _ in $(seq 60); do
    [ -f "$results" ] && break
    sleep 1
  done
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
  [ -f "$results" ] || { fail "installer: the installed program wrote no $results"; return; }
  "$wine" "$installed/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1
  # The uninstaller runs from a copy of itself: wait for it.
  for _ in $(seq 60); do
    [ -e "$installed/orvanel.exe" ] || break
    sleep 1
  done
  "$wineserver" -w
  if [ -e "$installed/orvanel.exe" ] || [ -e "$link" ]; then
    fail "installer: /S uninstall left the program or its Start-menu entry"
  elif [ ! -f "$results" ]; then
    fail "installer: uninstalling removed the player's results file"
  elif [ "$version" = "" ]; then
    fail "installer: no DisplayVersion in Add/Remove Programs"
  else
    ok "silent install ($(du -k "$setup" | cut -f1) KiB, version $version in Add/Remove Programs), the Start-menu entry ran with %APPDATA%\\Orvanel, silent uninstall kept the results file"
  fi
}

for check in $checks; do
  case "$check" in
    options) check_options ;;
    match) check_match ;;
    resume) check_resume ;;
    second) check_second ;;
    cyrillic) check_cyrillic ;;
    qt-tests) [ -z "$native" ] && check_qt_tests ;;
    installer) [ -z "$native" ] && check_installer ;;
    *) fail "no check named $check" ;;
  esac
done
echo "windows-checks: $failures failed, in $((SECONDS - started)) s; screenshots in $shots"
[ "$failures" -eq 0 ]
