# Sourced by the tests against the demo platform. Needs $work (a folder) and
# the array pids (processes to end at exit).
# start_demo_sim BIN_DIR: the platform simulator with the demo data on free
# ports; sets sim_address (HOST:PORT) and sim_socket_port.
start_demo_sim() {
  local bin="$1" root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  "$bin/zr-platform-sim" --port 0 --socket-port 0 --data "$root/tools/platform-sim/demo-data.json" \
    --log "$work/sim.log" >"$work/sim.out" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    grep -q '^listening on ' "$work/sim.out" && break
    sleep 0.1
  done
  sim_address="$(sed -n 's/^listening on //p' "$work/sim.out" | head -1)"
  sim_socket_port="$(sed -n 's/^terminal connections on 127.0.0.1://p' "$work/sim.out" | head -1)"
  [ -n "$sim_address" ] || { echo "the platform simulator did not start" >&2; return 1; }
}
