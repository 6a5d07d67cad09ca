#!/usr/bin/env bash
# The desktop test: Kibblet on a private X desktop with the real Plank (scripts/desktop.sh), driven
# with xdotool, gsettings and a second kibblet process, and watched through screenshots and the
# test trace (KIBBLET_TRACE). Every wait has a generous limit; pixels are only used to find the
# pet, never compared against a threshold of likeness.
#
#   tests/desktop/run.sh [path/to/kibblet]
#
# Prints one line per check and "N passed, N failed" at the end; exits 1 when a check failed.
# Screenshots and logs stay in the folder printed first.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app=$(realpath "${1:-$root/build/kibblet}")
[ -x "$app" ] || { echo "no kibblet at $app"; exit 1; }

work=$(mktemp -d /tmp/kibblet-desktop-test.XXXXXX)
echo "Desktop test in $work"
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
check() {  # check NAME COMMAND...: passes when the command succeeds
  local name=$1; shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}

cleanup() {
  for p in ${first_pid:-} ${second_pid:-} ${window_pid:-}; do kill "$p" 2>/dev/null; done
  "$root/scripts/desktop.sh" stop "$work/desktop"
}
trap cleanup EXIT

# ---- The desktop: three launchers of our own, each leaving a file behind when Plank starts it.
mkdir -p "$work/desktop/launchers"
icons=(/usr/share/pixmaps/debian-logo.png /usr/share/pixmaps/openbox.png /usr/share/pixmaps/obconf.png)
for i in 1 2 3; do
  cat > "$work/desktop/launchers/kibblet-test-$i.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Marker $i
Exec=touch $work/clicked-$i
Icon=${icons[$((i - 1))]}
Terminal=false
EOF
done
env_file=$("$root/scripts/desktop.sh" start "$work/desktop" "${KIBBLET_TEST_DISPLAY:-}") || { echo "the desktop did not start"; exit 1; }
. "$env_file"
# The downloads reaction is off until the user switches it on; the Downloads folder is there.
mkdir -p "$XDG_CONFIG_HOME/Kibblet" "$HOME/Downloads"
echo '{"reaction.downloads": true}' > "$XDG_CONFIG_HOME/Kibblet/settings.json"
plank_schema=net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/dock1/
gsettings set $plank_schema hide-mode none
sleep 2
xdotool mousemove 700 300
trace="$work/trace.txt"
: > "$trace"

shot() { import -window root "$work/$1.png" 2>/dev/null; }
shot baseline

# Screen height, for turning the trace's y-up desktop coordinates into the X server's.
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')

# The band above the dock where the pet walks (X coordinates): from the dock's icons' top edge
# up by the largest headroom, across the screen.
band_top=$((screen_h - 400))
band_h=400

# pet_box NAME: the bounding box "X Y W H" of what differs from the baseline inside the band, in X
# coordinates; nothing when nothing differs.
pet_box() {
  shot "$1"
  local bb
  bb=$(convert "$work/baseline.png" "$work/$1.png" -compose difference -composite \
         -crop "1440x${band_h}+0+${band_top}" +repage -colorspace gray -threshold 8% \
         -format "%@" info: 2>/dev/null)
  case "$bb" in ''|0x0*) return 1 ;; esac
  local w=${bb%%x*} rest=${bb#*x}
  local h=${rest%%+*}; rest=${rest#*+}
  local x=${rest%%+*} y=${rest#*+}
  echo "$x $((band_top + y)) $w $h"
}

# wait_for SECONDS PATTERN [FROM_LINE]: waits until the trace (after line FROM_LINE) matches.
wait_for() {
  local limit=$1 pattern=$2 from=${3:-0} t=0
  while [ "$t" -lt $((limit * 10)) ]; do
    tail -n +"$((from + 1))" "$trace" | grep -qE "$pattern" && return 0
    sleep 0.1; t=$((t + 1))
  done
  return 1
}
lines() { wc -l < "$trace"; }

# ---- Launch.
KIBBLET_TRACE="$trace" "$app" > "$work/kibblet.log" 2>&1 &
first_pid=$!
launched=$(date +%s.%N)
found=""
for _ in $(seq 40); do
  if box=$(pet_box appeared); then found=$(date +%s.%N); break; fi
  sleep 0.25
done
check "the pet appears" test -n "$found"
wait_for 10 " first-frame " || true
first_frame=$(awk '/ first-frame / { print $4; exit }' "$trace")
echo "     first frame ${first_frame:-?} s after the process started; seen in a screenshot after $(python3 -c "print(f'{${found:-0} - $launched:.2f}')") s"
check "the first frame is on screen within 2 s of launch" \
  python3 -c "import sys; sys.exit(0 if ${first_frame:-99} <= 2.0 else 1)"
layout=$(grep -m1 " layout shown " "$trace")
echo "     $layout"
# The walkway's y (desktop coordinates, y up) gives the dock's top edge; the pet stands on it.
walk_y=$(echo "$layout" | sed -E 's/.*walkway=[^,]+,([^-]+)-.*/\1/')
dock_top_x=$((screen_h - ${walk_y%.*}))
in_band() {  # in_band X Y W H: the box stands on the walkway, within the panel's headroom
  local bottom=$(($2 + $4))
  [ "$bottom" -ge $((dock_top_x - 12)) ] && [ "$bottom" -le $((dock_top_x + 12)) ] && [ "$2" -ge $((dock_top_x - 260)) ]
}
# shellcheck disable=SC2086
check "the pet stands on Plank's top edge" in_band $box
# The walkway's ends lie within 4 pixels of the dock Plank draws: what differs from the desktop's
# background near the bottom of the baseline, taken before the pet came.
background=$(convert "$work/baseline.png" -format '%[pixel:p{700,400}]' info:)
drawn=$(convert "$work/baseline.png" -crop "1440x300+0+$((screen_h - 300))" +repage \
          \( +clone -fill "$background" -colorize 100 \) -compose difference -composite \
          -colorspace gray -threshold 4% -format '%@' info: 2>/dev/null)
read -r walk_x1 walk_x2 < <(echo "$layout" | sed -E 's/.*walkway=([-0-9.]+),[^-]+-([-0-9.]+),.*/\1 \2/')
drawn_w=${drawn%%x*}; drawn_rest=${drawn#*+}
drawn_x=${drawn_rest%%+*}; drawn_y=$((screen_h - 300 + ${drawn_rest#*+}))
echo "     walkway x ${walk_x1}..${walk_x2} at y ${dock_top_x}; Plank draws x ${drawn_x}..$((drawn_x + drawn_w)) from y ${drawn_y}"
check "the walkway's ends lie within 4 pixels of Plank's drawn dock" python3 -c "
import sys
ok = abs($walk_x1 - $drawn_x) <= 4 and abs($walk_x2 - $((drawn_x + drawn_w))) <= 4 and abs($dock_top_x - $drawn_y) <= 4
sys.exit(0 if ok else 1)"

# ---- It walks.
read -r x0 _ < <(echo "$box")
walked=""
for i in $(seq 60); do
  sleep 1
  if b=$(pet_box "walk-$i"); then
    read -r x _ < <(echo "$b")
    [ "$x" -ne "$x0" ] && { walked=yes; break; }
  fi
done
check "the pet walks" test -n "$walked"

# ---- A click on a Plank icon away from the pet reaches Plank.
# The icons: the dock's three launchers share the walkway's length evenly.
walk_x0=$(echo "$layout" | sed -E 's/.*walkway=([^,]+),.*/\1/')
walk_x1=$(echo "$layout" | sed -E 's/.*walkway=[^-]+-([^,]+),.*/\1/')
icon_row=$((dock_top_x + 24))
icons_x=()
for i in 0 1 2; do
  icons_x+=("$(python3 -c "print(int($walk_x0 + ($walk_x1 - $walk_x0) * ($i + 0.5) / 3))")")
done
echo "     Plank's icons at x = ${icons_x[*]:-none}"
clicked_plank=""
for attempt in 1 2 3; do
  b=$(pet_box "before-plank-click-$attempt") || { sleep 1; continue; }
  read -r px _ pw _ < <(echo "$b")
  pet_mid=$((px + pw / 2)); best=""; best_d=-1
  for ix in "${icons_x[@]}"; do
    d=$((ix > pet_mid ? ix - pet_mid : pet_mid - ix))
    [ "$d" -gt "$best_d" ] && { best=$ix; best_d=$d; }
  done
  from=$(lines)
  xdotool mousemove "$best" "$icon_row"; sleep 0.4; xdotool click 1
  for _ in $(seq 100); do ls "$work"/clicked-* >/dev/null 2>&1 && { clicked_plank=yes; break; }; sleep 0.1; done
  # A click that Kibblet took instead (the pet had walked under the pointer) does not count.
  tail -n +"$((from + 1))" "$trace" | grep -q " press$" && clicked_plank=""
  xdotool mousemove 700 300
  [ -n "$clicked_plank" ] && break
  rm -f "$work"/clicked-*
  sleep 2
done
check "a click on a Plank icon away from the pet reaches Plank" test -n "$clicked_plank"

# ---- A click on the pet reaches Kibblet.
clicked_pet=""
for attempt in $(seq 15); do
  b=$(pet_box "before-pet-click-$attempt") || { sleep 0.5; continue; }
  read -r px py pw ph < <(echo "$b")
  cx=$((px + pw / 2)); cy=$((py + ph * 2 / 3))
  from=$(lines)
  xdotool mousemove "$cx" "$cy"
  # Click once the panel takes the pointer there.
  if wait_for 2 " input [0-9]" "$from"; then
    xdotool click 1
    wait_for 2 " press$" "$from" && { clicked_pet=yes; break; }
  fi
  xdotool mousemove 700 300; sleep 1
done
check "a click on the pet reaches Kibblet" test -n "$clicked_pet"
xdotool mousemove 700 300
sleep 3

# ---- Commands handed over by a second process.
treated=""
for attempt in 1 2 3; do
  from=$(lines)
  "$app" treat || break
  wait_for 6 " state [^ ]+ (catchTreat|chew|eat)$" "$from" && { treated=yes; break; }
  sleep 3
done
check "kibblet treat makes the pet catch and eat" test -n "$treated"
shot after-treat
sleep 4
fetched=""
for attempt in 1 2 3; do
  from=$(lines)
  "$app" kibblet://ball || break
  wait_for 6 " state [^ ]+ (dropBall|watchBall|chaseBall|fetchBall|pickUpBall|bringBall)$" "$from" && { fetched=yes; break; }
  sleep 3
done
check "kibblet kibblet://ball is handed over the same way" test -n "$fetched"
shot after-ball

"$app" kibblet://happiness
opened=""
for _ in $(seq 50); do wmctrl -l | grep -q "Happiness Meter" && { opened=yes; break; }; sleep 0.1; done
check "kibblet kibblet://happiness opens the Happiness Meter" test -n "$opened"
shot after-happiness
wmctrl -c "Happiness Meter"

from=$(lines)
"$app" focus start 500 > "$work/bad-command.txt" 2>&1
status=$?
check "a bad command exits 2 with the usage" test "$status" -eq 2 -a -s "$work/bad-command.txt"
sleep 0.5
check "a bad command does not reach the running instance" \
  bash -c "! tail -n +$((from + 1)) '$trace' | grep -q ' handover '"

# ---- --replace takes over without two instances at once.
from=$(lines)
KIBBLET_TRACE="$trace" "$app" --replace > "$work/kibblet-2.log" 2>&1 &
second_pid=$!
wait_for 30 "^[0-9.]* $second_pid launched" "$from" || true
ended=$(awk -v p="$first_pid" '$2 == p && $3 == "terminated" { print $1 }' "$trace")
took=$(awk -v p="$second_pid" '$2 == p && $3 == "locked" { print $1 }' "$trace")
check "--replace: the new instance starts" grep -q "^[0-9.]* $second_pid launched" "$trace"
check "--replace: the old instance ended before the new one took the lock" \
  python3 -c "import sys; sys.exit(0 if '$ended' and '$took' and float('$ended') <= float('$took') else 1)"
sleep 0.5
check "--replace: the old instance is gone" bash -c "! kill -0 $first_pid 2>/dev/null"
pid=$second_pid
wait_for 10 "^[0-9.]* $pid layout shown" || true

# ---- The dock moves, hides; a full-screen window hides the pets.
from=$(lines)
gsettings set $plank_schema position left
check "Plank on the left edge moves the walkway" wait_for 20 "^[0-9.]* $pid layout shown edge=left" "$from"
sleep 2
shot plank-left
from=$(lines)
gsettings set $plank_schema position bottom
wait_for 20 "^[0-9.]* $pid layout shown edge=bottom" "$from" || true
sleep 2
from=$(lines)
xdotool mousemove 700 300
gsettings set $plank_schema hide-mode auto
check "Plank hiding itself puts the pet on the screen's edge" \
  wait_for 30 "^[0-9.]* $pid layout shown edge=bottom .* walkway=[-0-9.]+,[0-1](\.[0-9]+)?-" "$from"
sleep 2
shot plank-hidden
gsettings set $plank_schema hide-mode none
sleep 2

from=$(lines)
display -size 320x240 -title kibblet-test-window xc:white > /dev/null 2>&1 &
window_pid=$!
for _ in $(seq 50); do wmctrl -l | grep -q kibblet-test-window && break; sleep 0.1; done
sleep 0.5
wmctrl -r kibblet-test-window -b add,fullscreen
check "a full-screen window hides the pets" wait_for 15 "^[0-9.]* $pid layout hidden" "$from"
shot full-screen
from=$(lines)
kill "$window_pid" 2>/dev/null; window_pid=""
check "the pets come back when it closes" wait_for 15 "^[0-9.]* $pid layout shown" "$from"

# ---- Two reactions end to end: a download makes the pet dig it up, and emptying the Trash makes
# it take out the trash. A busy pet refuses both, so each is tried again (the dig after its 60 s).
dug=""
for attempt in 1 2; do
  from=$(lines)
  f="$HOME/Downloads/report-$attempt.pdf"
  echo "report" > "$work/report.tmp"
  python3 -c "import os, sys; os.setxattr(sys.argv[1], 'user.xdg.origin.url', b'https://example.org/report.pdf')" "$work/report.tmp"
  mv "$work/report.tmp" "$f"
  wait_for 8 " state [^ ]+ dig$" "$from" && { dug=yes; break; }
  sleep 61
done
check "a file saved into Downloads makes the pet dig it up" test -n "$dug"
shot after-download
trash="$XDG_DATA_HOME/Trash"
taken=""
for attempt in 1 2 3; do
  mkdir -p "$trash/files" "$trash/info"
  echo "old" > "$trash/files/old-$attempt.txt"
  printf '[Trash Info]\nPath=%s/old-%s.txt\nDeletionDate=2026-01-01T12:00:00\n' "$HOME" "$attempt" \
    > "$trash/info/old-$attempt.txt.trashinfo"
  sleep 5  # the Trash is looked at every 2 s
  from=$(lines)
  rm -rf "$trash/files" "$trash/info"
  wait_for 8 " state [^ ]+ takeOutTrash$" "$from" && { taken=yes; break; }
  sleep 3
done
check "emptying the Trash makes the pet take out the trash" test -n "$taken"
shot after-trash

# ---- SIGTERM: the files are valid and hold what was done.
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
check "SIGTERM ends Kibblet normally" grep -q "^[0-9.]* $pid terminated" "$trace"
diary="$XDG_DATA_HOME/Kibblet/Diary.json"
settings="$XDG_CONFIG_HOME/Kibblet/settings.json"
check "Diary.json is valid and holds the treat" python3 - "$diary" <<'EOF'
import json, sys
days = json.load(open(sys.argv[1]))
sys.exit(0 if isinstance(days, list) and sum(d.get("care", {}).get("treat", 0) for d in days) >= 1 else 1)
EOF
check "settings.json is valid and holds the first launch's marker and the needs" python3 - "$settings" <<'EOF'
import json, sys
s = json.load(open(sys.argv[1]))
sys.exit(0 if s.get("didSetUpLaunchAtLogin") is True and "petStats" in s else 1)
EOF
check "the first launch set up the login item" test -f "$XDG_CONFIG_HOME/autostart/com.morrowfen.Kibblet.desktop"

echo "Screenshots and logs: $work"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
