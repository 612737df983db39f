#!/usr/bin/env bash
# The loop shapes through zr-script-run, each against the same loop in Lua 5.4 run beside it:
# user processor milliseconds per run with the start-up (the same script at 0 passes) subtracted,
# and the ratio. The start-up's system time (loading, page faults) varies by more than a short loop
# takes on a busy machine, and the loops make no system calls: user time alone is compared.
# Usage: [SHAPES_RUNS=7] bench/interpreter/shapes.sh [PASSES] [zr-script-run path]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
passes=${1:-1000000}
runs=${SHAPES_RUNS:-7}
run=${2:-$here/../../build/bin/zr-script-run}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A body=(
  [for_if_parens]="FOR I := 1 TO %N DO (T := T + I; IF (T > 0) THEN (H := H + 1;); S := 'a' + 'b';);"
  [for_if_bare]="FOR I := 1 TO %N DO (T := T + I; IF T > 0 THEN (H := H + 1;); S := 'a' + 'b';);"
  [while]="WHILE (I < %N) DO (I := I + 1; T := T + I;);"
  [call_in_condition]="FOR I := 1 TO %N DO (IF LENGTH(P) > 3 THEN H := H + 1;);"
  [call_in_expression]="FOR I := 1 TO %N DO (L := LENGTH(P) + 1;);"
  [nested_calls]="FOR I := 1 TO %N DO (U := UPPERCASE(LEFTSTR(P, 3)););"
  [three_calls]="FOR I := 1 TO %N DO (S := LEFTSTR(P, 3); L := LENGTH(S); U := UPPERCASE(S););"
  [call_in_for_bound]="FOR I := 1 TO %N + LENGTH(P) DO (T := T + I;);"
  [boolean_condition]="FOR I := 1 TO %N DO (IF B THEN (H := H + 1;) ELSE (H := H + 2;););"
  [then_else_bare]="FOR I := 1 TO %N DO (T := T + I; IF T > 0 THEN H := H + 1 ELSE BREAK;);"
)
order=(for_if_parens for_if_bare while call_in_condition call_in_expression nested_calls three_calls
  call_in_for_bound boolean_condition then_else_bare)

# User processor milliseconds of zr-script-run of the shape at n passes, the best of several runs:
# other work on the machine stays out.
zr_ms() {
  local file=$work/$1-$2.zrs
  printf '%s\r\n%s\r\n' "VAR I, T, H, L : INTEGER; VAR S, U, P : STRING; VAR B : BOOLEAN; P := 'abcdef';" \
    "${body[$1]//%N/$2}" > "$file"
  local TIMEFORMAT=%3U
  local seconds best=-1 ms
  # The best of several: a busy machine only ever adds time, most of all to the start-up.
  for ((k = 0; k < runs; ++k)); do
    seconds=$( { time "$run" "$file" > "$work/out.json"; } 2>&1 )
    ms=$(awk "BEGIN { printf \"%d\", ($seconds) * 1000 }")
    if ((best < 0 || ms < best)); then best=$ms; fi
  done
  echo "$best"
}

printf '%-20s %10s %10s %8s\n' shape zr_ms lua_ms ratio
for shape in "${order[@]}"; do
  base=$(zr_ms "$shape" 0)
  total=$(zr_ms "$shape" "$passes")
  lua=$(for _ in 1 2 3; do lua5.4 "$here/loop_shapes.lua" "$shape" "$passes"; done | sort -g | head -1)
  awk -v s="$shape" -v z=$((total - base)) -v l="$lua" \
    'BEGIN { printf "%-20s %10d %10.1f %8.1f\n", s, z, l * 1000, z / (l * 1000) }'
done
