#!/usr/bin/env bash
# Holds the layering of script/: built-ins, script services and the payment services reach the
# interpreter only through its public headers, and within script/builtins/ only through the frame; a family never includes
# or links another family; nothing below the families includes them; and no folders include each
# other, however long the loop. Prints each breach and fails when there is one.
# Usage: FolderRules.sh [source root]
set -euo pipefail
cd "${1:-.}"

# What the interpreter offers built-ins and services.
public_headers='BuiltinInterface.h Errors.h'
# Shared layers of script/builtins/, lowest first; every other folder there is a family.
builtin_layers='frame shared'

# "file include" for every include of a script/ header from script/.
includes=$(grep -rEo '^[[:space:]]*#[[:space:]]*include[[:space:]]*"script/[^"]+"' script \
  --include='*.h' --include='*.hpp' --include='*.cpp' |
  sed -E 's/^([^:]+):.*"(script\/[^"]+)"$/\1 \2/')

# "file target" for every zr_builtins_ target a CMakeLists.txt under script/ names.
links=$(grep -rEo --include=CMakeLists.txt 'zr_builtins_[A-Za-z0-9_]+' script | tr ':' ' ' || true)
# "folder target" for every target a script/builtins/ folder defines.
defined=$(grep -rEo --include=CMakeLists.txt '(zr_add_library|add_library)\(zr_builtins_[A-Za-z0-9_]+' \
  script/builtins | sed -E 's/^script\/builtins\/([^/]+)\/.*\((zr_builtins_[A-Za-z0-9_]+)$/\1 \2/' || true)

awk -v public="$public_headers" -v layers="$builtin_layers" \
    -v defined="$defined" -v links="$links" '
  BEGIN {
    n = split(public, p, " "); for (i = 1; i <= n; i++) is_public[p[i]] = 1
    n = split(layers, l, " "); for (i = 1; i <= n; i++) layer[l[i]] = i
    n = split(defined, d, "\n")
    for (i = 1; i <= n; i++) { split(d[i], f, " "); owner[f[2]] = f[1] }
    bad = 0
  }
  # The level a built-in folder stands at: its shared layer, or above them all for a family.
  function level(folder) { return (folder in layer) ? layer[folder] : 100 }
  function breach(text) { print text; bad = 1 }
  {
    file = $1; inc = $2
    split(file, s, "/"); split(inc, t, "/")
    if (t[2] == "interpreter" && (s[2] == "builtins" || s[2] == "services" || s[2] == "payments")) {
      if (!(t[3] in is_public) || t[4] != "")
        breach(file ": includes the interpreter header " inc " (only " public ")")
      else if (s[2] == "builtins" && s[3] != "frame")
        breach(file ": includes " inc " (built-ins reach the interpreter through frame/)")
    }
    if (t[2] == "builtins" && s[2] == "builtins" && s[3] != t[3] && level(t[3]) >= level(s[3]))
      breach(file ": includes " inc " (no family or shared layer includes another or one above)")
    if (t[2] == "builtins" && s[2] != "builtins" && s[2] != "startup")
      breach(file ": includes " inc " (only script/startup includes the built-ins)")
  }
  END {
    n = split(links, k, "\n")
    for (i = 1; i <= n; i++) {
      if (k[i] == "") continue
      split(k[i], f, " "); split(f[1], s, "/"); target = f[2]
      if (!(target in owner)) continue
      if (s[2] == "builtins" && s[3] != owner[target] && level(owner[target]) >= level(s[3]))
        breach(f[1] ": links " target " of builtins/" owner[target])
      if (s[2] != "builtins" && s[2] != "startup")
        breach(f[1] ": links the built-in target " target)
    }
    exit bad
  }' <<<"$includes" || status=1

# Folder edges at two grains: script/<folder> (a built-in family counting as its own folder), and
# every directory on its own. tsort names the folders of a loop.
edges() {
  awk -v grain="$1" '{
    src = $1; inc = $2
    sub(/\/[^\/]*$/, "", src); sub(/\/[^\/]*$/, "", inc)
    if (grain == "top") {
      n = split(src, s, "/"); src = s[1] "/" s[2]; if (s[2] == "builtins" && n > 2) src = src "/" s[3]
      n = split(inc, t, "/"); inc = t[1] "/" t[2]; if (t[2] == "builtins" && n > 2) inc = inc "/" t[3]
    }
    if (src != inc) print src, inc
  }' <<<"$includes" | sort -u
}
for grain in top directory; do
  if ! loop=$(edges "$grain" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "folders include each other ($grain):"
    echo "$loop" | sed -n 's/^tsort: //p'
    status=1
  fi
done

exit "${status:-0}"
