# Sourced by the tests on a private X display. Needs $work (a folder) and the
# array pids (processes to end at exit).
# start_private_display WxH [openbox]: a private Xvfb of that screen size, and
# the window manager when one is named; exports DISPLAY.
start_private_display() {
  local size="$1" manager="${2:-}" display=""
  for tool in Xvfb xwininfo xdotool $manager; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; return 1; }
  done
  # Xvfb picks a free display and writes its number once it accepts clients;
  # two servers starting at once may race for one display: the loser retries.
  for attempt in 1 2 3 4 5; do
    rm -f "$work/display"
    mkfifo "$work/display"
    exec {display_fd}<>"$work/display"
    Xvfb -displayfd "$display_fd" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    # A loaded machine may take many seconds.
    for _ in $(seq 600); do
      read -r -t 0.1 -u "$display_fd" display && break
      kill -0 "$xvfb" 2>/dev/null || break
    done
    [ -n "$display" ] && { pids+=("$xvfb"); break; }
    kill "$xvfb" 2>/dev/null || true
    sleep "$attempt"
  done
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; return 1; }
  export DISPLAY=":$display"
  [ -n "$manager" ] || return 0
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  # The manager is up once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
}
