#!/usr/bin/env bash
# The dock on a real desktop: the walkway tools/dockwalkway gives, against the dock the real
# Plank draws (measured in screenshots as what differs from the desktop's background near the
# edge), at icon sizes 32, 48 and 64, on the bottom, left and right edges, with intelligent hiding
# and with auto-hiding.
#
#   tests/desktop/dock.sh [path/to/dockwalkway]
#
# Runs on a private desktop from scripts/desktop.sh when there is one, else on the desktop $DISPLAY
# names (which must run Plank, with gsettings reaching its dconf). Prints one line per check and
# "N passed, N failed"; exits 1 when a check failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(realpath "${1:-$root/build/tools/dockwalkway/dockwalkway}")
[ -x "$tool" ] || { echo "no dockwalkway at $tool"; exit 1; }
work=$(mktemp -d /tmp/kibblet-dock-test.XXXXXX)
echo "Dock test in $work"
passed=0 failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

follow_pid=""
cleanup() {
  [ -n "$follow_pid" ] && kill "$follow_pid" 2>/dev/null
  [ -n "${own_desktop:-}" ] && "$root/scripts/desktop.sh" stop "$work/desktop"
}
trap cleanup EXIT
if [ -x "$root/scripts/desktop.sh" ]; then
  env_file=$("$root/scripts/desktop.sh" start "$work/desktop" "${KIBBLET_TEST_DISPLAY:-}") ||
    { echo "the desktop did not start"; exit 1; }
  own_desktop=yes
  . "$env_file"
fi
[ -n "${DISPLAY:-}" ] || { echo "no desktop"; exit 1; }
plank=net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/dock1/
screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
bg=""

# drawn EDGE NAME: the box "LEFT TOP RIGHT BOTTOM" (X pixels) of what differs from the desktop's
# background within 300 pixels of the edge, below the top panel; nothing when nothing does.
drawn() {
  import -window root "$work/$2.png" 2>/dev/null
  [ -n "$bg" ] || bg=$(convert "$work/$2.png" -format '%[pixel:p{700,400}]' info:)
  local crop ox oy
  case $1 in
    bottom) crop=${screen_w}x300+0+$((screen_h - 300)); ox=0; oy=$((screen_h - 300)) ;;
    left) crop=300x$((screen_h - 40))+0+40; ox=0; oy=40 ;;
    right) crop=300x$((screen_h - 40))+$((screen_w - 300))+40; ox=$((screen_w - 300)); oy=40 ;;
  esac
  local bb
  bb=$(convert "$work/$2.png" -crop "$crop" +repage \( +clone -fill "$bg" -colorize 100 \) \
         -compose difference -composite -colorspace gray -threshold 4% -format '%@' info: 2>/dev/null)
  case "$bb" in ''|0x0*) return 1 ;; esac
  local w=${bb%%x*} rest=${bb#*x}
  local h=${rest%%+*}; rest=${rest#*+}
  local x=${rest%%+*} y=${rest#*+}
  echo "$((ox + x)) $((oy + y)) $((ox + x + w)) $((oy + y + h))"
}

# walkway: "X1 Y1 X2 Y2 STATE" of the dock walkway in X pixels, and "hides" or "shown".
walkway() {
  "$tool" 2>/dev/null > "$work/layout.txt"
  local state line
  state=$(awk 'NR == 1 { sub(",", "", $3); print $3 }' "$work/layout.txt")
  line=$(grep -m1 '^  walkway' "$work/layout.txt" | sed -E 's/.*pixels \(([-0-9.]+), ([-0-9.]+)\) -> \(([-0-9.]+), ([-0-9.]+)\).*/\1 \2 \3 \4/')
  echo "$line $state"
}
edgewalk() {  # the screen-edge walkway's ends along the edge (model coordinates)
  grep -m1 '^  edge walk' "$work/layout.txt" | sed -E 's/.*\(([-0-9.]+), ([-0-9.]+)\) -> \(([-0-9.]+), ([-0-9.]+)\).*/\1 \2 \3 \4/'
}
near() { python3 -c "import sys; sys.exit(0 if abs($1 - ($2)) <= 4 else 1)"; }

# settle: waits until the layout stops changing (Plank animates, and the layout follows 0.5 s
# after the last change).
settle() {
  local last="" now t
  for t in $(seq 40); do
    sleep 0.5
    now=$(walkway)
    [ "$now" = "$last" ] && [ "$t" -ge 4 ] && return 0
    last=$now
  done
}

# on_dock EDGE NAME: the walkway's ends lie within 4 pixels of the drawn dock's inner side.
on_dock() {
  local edge=$1 name=$2 box w
  settle
  box=$(drawn "$edge" "$name") || { fail "$name: no dock drawn"; return; }
  w=$(walkway)
  read -r l t r b <<< "$box"
  read -r x1 y1 x2 y2 state <<< "$w"
  echo "     $name: walkway ($x1, $y1) -> ($x2, $y2) $state; Plank draws x $l..$r y $t..$b"
  local ok=yes
  case $edge in
    bottom) near "$x1" "$l" && near "$x2" "$r" && near "$y1" "$t" && near "$y2" "$t" || ok="" ;;
    left) near "$x1" "$r" && near "$x2" "$r" && near "$y1" "$b" && near "$y2" "$t" || ok="" ;;
    right) near "$x1" "$l" && near "$x2" "$l" && near "$y1" "$b" && near "$y2" "$t" || ok="" ;;
  esac
  [ "$state" = "shown" ] || ok=""
  if [ -n "$ok" ]; then pass "$name: the walkway lies on Plank's dock"; else fail "$name: the walkway lies on Plank's dock"; fi
}

xdotool mousemove 700 300
gsettings set $plank hide-mode intelligent
gsettings set $plank position bottom
for size in 32 48 64; do
  gsettings set $plank icon-size $size
  on_dock bottom "bottom-$size"
done
gsettings set $plank icon-size 48
gsettings set $plank position left
on_dock left left-48
gsettings set $plank position right
on_dock right right-48
gsettings set $plank position bottom
on_dock bottom "intellihide, no window over the dock"

# Auto-hiding: the layout hides; the pointer at the screen's edge reveals the dock only over the
# dock's span, as Plank does.
gsettings set $plank hide-mode auto
settle
read -r _ _ _ _ state <<< "$(walkway)"
read -r ex1 _ ex2 _ <<< "$(edgewalk)"
if [ "$state" = "hides" ]; then pass "auto-hide: the dock hides"; else fail "auto-hide: the dock hides ($state)"; fi
"$tool" --follow > "$work/follow.txt" 2>/dev/null &
follow_pid=$!
sleep 1.5
xdotool mousemove "$(python3 -c "print(int($ex1) - 40)")" $((screen_h - 1))
sleep 1.5
outside=$(grep -c -- '-- revealed' "$work/follow.txt")
plank_out=$(drawn bottom auto-outside || true)
xdotool mousemove "$(python3 -c "print(int(($ex1 + $ex2) / 2))")" $((screen_h - 1))
sleep 1.5
inside=$(grep -c -- '-- revealed' "$work/follow.txt")
box=$(drawn bottom auto-inside || true)
echo "     auto-hide: edge walkway x $ex1..$ex2; revealed outside the span: $outside, inside: $inside;" \
  "Plank draws outside: ${plank_out:-nothing}, inside: ${box:-nothing}"
if [ "$outside" -eq 0 ] && [ -z "$plank_out" ]; then
  pass "auto-hide: no reveal at the edge beside the dock"
else
  fail "auto-hide: no reveal at the edge beside the dock"
fi
read -r l _ r _ <<< "${box:-0 0 0 0}"
if [ "$inside" -ge 1 ] && [ -n "$box" ] && near "$ex1" "$l" && near "$ex2" "$r"; then
  pass "auto-hide: revealed over the dock's real span"
else
  fail "auto-hide: revealed over the dock's real span"
fi
xdotool mousemove 700 300
gsettings set $plank hide-mode intelligent

echo "Screenshots: $work"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
