#!/usr/bin/env bash
# The market and the wallet sit below the social page: nothing under market/ or wallet/ includes
# a social/ header or links a social target. What they need of the social side is an interface of
# their own (market/neighbours/, wallet/neighbours/) that social registers at start-up.
# Prints each breach and fails when there is one.
# Usage: FolderRules.sh [source root]
set -uo pipefail
cd "${1:-.}"
status=0
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]social/' market wallet \
  --include='*.h' --include='*.cpp'; then
  status=1
fi
if grep -rnE '\bzr_social_[A-Za-z0-9_]+' market wallet --include=CMakeLists.txt; then
  status=1
fi
exit "$status"
