#!/usr/bin/env bash
# The folder rules check against a small tree: clean, it passes; with includes and links added
# that break the rules, it must fail and name each breach.
# Usage: FolderRulesTest.sh path/to/FolderRules.sh
set -euo pipefail
check=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file|line written into it
base=(
  'script/interpreter/BuiltinInterface.h|#include "script/interpreter/Errors.h"'
  'script/interpreter/Errors.h|#pragma once'
  'script/interpreter/Compiler.h|#include "script/interpreter/Errors.h"'
  'script/services/Svc.h|#include "script/interpreter/BuiltinInterface.h"'
  'script/services/Svc.cpp|#include "script/interpreter/Errors.h"'
  'script/builtins/frame/Door.h|#include "script/interpreter/BuiltinInterface.h"'
  'script/builtins/frame/CMakeLists.txt|zr_add_library(zr_builtins_frame PUBLIC_LIBS zr_interpreter)'
  'script/builtins/shared/Shared.h|#include "script/builtins/frame/Door.h"'
  'script/builtins/text/Text.h|#include "script/builtins/frame/Door.h"'
  'script/builtins/text/Text.cpp|#include "script/builtins/shared/Shared.h"'
  'script/builtins/text/CMakeLists.txt|zr_add_library(zr_builtins_text PUBLIC_LIBS zr_builtins_frame)'
  'script/builtins/text/CMakeLists.txt|zr_add_library(zr_builtins_text_texts PUBLIC_LIBS Qt6::Core)'
  'script/builtins/text/CMakeLists.txt|target_link_libraries(zr_builtins_text PRIVATE zr_builtins_text_texts)'
  'script/builtins/maths/Maths.h|#include "script/services/Svc.h"'
  'script/builtins/maths/CMakeLists.txt|zr_add_library(zr_builtins_maths PUBLIC_LIBS zr_builtins_frame)'
  'script/runtime/a/A.h|#include "script/services/Svc.h"'
  'script/runtime/b/B.h|#include "script/runtime/a/A.h"'
  'script/payments/Pay.cpp|#include "script/runtime/b/B.h"'
  'script/startup/Start.cpp|#include "script/builtins/text/Text.h"'
  'script/startup/CMakeLists.txt|target_link_libraries(zr_script_startup PRIVATE zr_builtins_text)'
)

# expected words in the report|file|line added to it. The breaches share one tree (each names its
# own file and include); each loop gets a tree of its own, the report naming only the grain.
breaches=(
  'interpreter header script/interpreter/Compiler.h|script/builtins/frame/Door.h|#include "script/interpreter/Compiler.h"'
  'interpreter header script/interpreter/catalogue/C.h|script/builtins/frame/Door.h|#include "script/interpreter/catalogue/C.h"'
  'Text.cpp: includes script/interpreter/Errors.h (built-ins reach the interpreter through frame/)|script/builtins/text/Text.cpp|#include "script/interpreter/Errors.h"'
  'Svc.cpp: includes the interpreter header script/interpreter/RunState.h|script/services/Svc.cpp|#  include  "script/interpreter/RunState.h"'
  'Pay.cpp: includes the interpreter header script/interpreter/Compiler.h|script/payments/Pay.cpp|#include "script/interpreter/Compiler.h"'
  'Text.cpp: includes script/builtins/maths/Maths.h|script/builtins/text/Text.cpp|#include "script/builtins/maths/Maths.h"'
  'Door.h: includes script/builtins/shared/Shared.h|script/builtins/frame/Door.h|#include "script/builtins/shared/Shared.h"'
  'Shared.h: includes script/builtins/text/Text.h|script/builtins/shared/Shared.h|#include "script/builtins/text/Text.h"'
  'Pay.cpp: includes script/builtins/text/Text.h (only script/startup|script/payments/Pay.cpp|#include "script/builtins/text/Text.h"'
  'links zr_builtins_maths of builtins/maths|script/builtins/text/CMakeLists.txt|target_link_libraries(zr_builtins_text PRIVATE zr_builtins_maths)'
  'links the built-in target zr_builtins_text|script/payments/CMakeLists.txt|target_link_libraries(zr_payments PRIVATE zr_builtins_text)'
)
loops=(
  'include each other (top)|script/interpreter/Compiler.h|#include "script/payments/Pay.h"'
  'include each other (directory)|script/runtime/a/A.cpp|#include "script/runtime/b/B.h"'
)

write() {  # file|line ...
  local entry file dirs=(.)
  for entry in "$@"; do
    file=${entry%%|*}
    dirs+=("${file%/*}")
  done
  mkdir -p "${dirs[@]}"
  for entry in "$@"; do printf '%s\n' "${entry#*|}" >>"${entry%%|*}"; done
}

failures=0
# name status expected... : the check's report on the tree in $work/tree
expect() {
  local name=$1 report status=0 words missing=()
  shift
  report=$("$check" "$work/tree" 2>&1) || status=$?
  for words in "$@"; do grep -qF -- "$words" <<<"$report" || missing+=("$words"); done
  if [ $# -eq 0 ] && [ "$status" -eq 0 ] && [ -z "$report" ]; then return; fi
  if [ $# -gt 0 ] && [ "$status" -ne 0 ] && [ ${#missing[@]} -eq 0 ]; then return; fi
  echo "FAIL $name: status $status, not reported:"
  printf '  %s\n' "${missing[@]}"
  echo "report:"
  echo "$report"
  failures=$((failures + 1))
}
tree() {  # additions...
  rm -rf "$work/tree" && mkdir "$work/tree"
  (cd "$work/tree" && write "${base[@]}" "$@")
}

tree
expect clean
tree "${breaches[@]#*|}"
expected=()
for entry in "${breaches[@]}"; do expected+=("${entry%%|*}"); done
expect breaches "${expected[@]}"
for entry in "${loops[@]}"; do
  tree "${entry#*|}"
  expect "${entry%%|*}" "${entry%%|*}"
done
[ "$failures" -eq 0 ] && echo "all breaches and loops found, the clean tree passes"
exit "$failures"
