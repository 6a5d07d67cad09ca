#!/usr/bin/env bash
# A private X desktop without a screen: Xvfb, openbox, the xcompmgr compositor, Plank at the
# bottom with a few launchers, tint2 with a tray at the top, and a D-Bus session of its own.
#
#   scripts/desktop.sh start DIR [DISPLAY]   starts it; DIR/env holds DISPLAY, HOME and the bus
#   scripts/desktop.sh stop DIR              stops everything it started
#
# HOME is DIR/home, set before the session bus starts, so that gsettings reach this desktop's
# dconf and Plank sees the changes. DISPLAY defaults to the first free number from 50.
set -euo pipefail

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop DIR [DISPLAY]" >&2; exit 2; }

free_display() {
  local n=50
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}

start() {
  local n=${1:-$(free_display)}
  if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
    echo "display :$n is taken" >&2
    return 1
  fi
  mkdir -p "$dir"; : > "$dir/pids"
  Xvfb ":$n" -screen 0 1440x900x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  echo $! >> "$dir/pids"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb did not start on :$n" >&2; return 1; }
  export DISPLAY=":$n"
  export HOME="$dir/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -p "$XDG_CONFIG_HOME/plank/dock1/launchers" "$XDG_DATA_HOME/applications" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  eval "$(dbus-launch --sh-syntax)"
  echo "$DBUS_SESSION_BUS_PID" >> "$dir/pids"
  # Launchers: the desktop files the caller put in DIR/launchers, or else a few of the system's
  # applications.
  if [ ! -d "$dir/launchers" ]; then
    for app in openbox vim tint2conf display-im6.q16 python3.11; do
      f=/usr/share/applications/$app.desktop
      [ -f "$f" ] && printf '[PlankDockItemPreferences]\nLauncher=file://%s\n' "$f" \
        > "$XDG_CONFIG_HOME/plank/dock1/launchers/$app.dockitem"
    done
  else
    for f in "$dir"/launchers/*.desktop; do
      [ -f "$f" ] || continue
      cp "$f" "$XDG_DATA_HOME/applications/"
      printf '[PlankDockItemPreferences]\nLauncher=file://%s\n' "$XDG_DATA_HOME/applications/$(basename "$f")" \
        > "$XDG_CONFIG_HOME/plank/dock1/launchers/0-$(basename "$f" .desktop).dockitem"
    done
  fi
  openbox >"$dir/openbox.log" 2>&1 & echo $! >> "$dir/pids"
  sleep 0.5
  xcompmgr >"$dir/xcompmgr.log" 2>&1 & echo $! >> "$dir/pids"
  plank >"$dir/plank.log" 2>&1 & echo $! >> "$dir/pids"
  sed 's/^panel_position = .*/panel_position = top center horizontal/' /etc/xdg/tint2/tint2rc > "$dir/tint2rc"
  tint2 -c "$dir/tint2rc" >"$dir/tint2.log" 2>&1 & echo $! >> "$dir/pids"
  # Plank is ready once its dock window is listed.
  for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -qi '"plank"' && break
    sleep 0.1
  done
  sleep 1
  cat > "$dir/env" <<ENV
export DISPLAY=':$n'
export HOME='$HOME'
export XDG_CONFIG_HOME='$XDG_CONFIG_HOME'
export XDG_DATA_HOME='$XDG_DATA_HOME'
export XDG_RUNTIME_DIR='$XDG_RUNTIME_DIR'
export DBUS_SESSION_BUS_ADDRESS='$DBUS_SESSION_BUS_ADDRESS'
ENV
  echo "$dir/env"
}

stop() {
  [ -f "$dir/pids" ] || return 0
  for p in $(tac "$dir/pids"); do kill "$p" 2>/dev/null || true; done
  sleep 0.3
  for p in $(tac "$dir/pids"); do kill -9 "$p" 2>/dev/null || true; done
  rm -f "$dir/pids"
}

case "$cmd" in
  start) start "${3:-}" ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DIR [DISPLAY]" >&2; exit 2 ;;
esac
