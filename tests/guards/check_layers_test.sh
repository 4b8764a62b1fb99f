#!/usr/bin/env bash
# scripts/check-layers against small trees: a clean tree passes; each
# planted fault fails with a line naming the file and the folder it
# reaches. Both modes: the include lines of the sources, and what the
# compiler read (a fake "ninja -t deps", and make-style .d files).
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# data/ at the bottom, views/ above it, tests/ on top, docs/ not a layer.
clean_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{data,views,tests,docs}
  printf '#pragma once\n#include <vector>\n' >"$work/tree/data/season.h"
  printf '#include "data/season.h"\n' >"$work/tree/data/season.cpp"
  printf '#pragma once\n#include "data/season.h"\n#include <gtest/gtest.h>\n' >"$work/tree/views/fill.h"
  printf '#include "views/fill.h"\n#include "texts/words.h"\n' >"$work/tree/views/fill.cpp"
  printf '#include "views/fill.h"\n#include "data/season.h"\n' >"$work/tree/tests/fill_test.cpp"
  printf '#include "views/fill.h"\nint main() {}\n' >"$work/tree/docs/example.cpp"
}

# name, expected status, text the output must hold, then the command.
expect() {
  local name=$1 want=$2 text=$3
  shift 3
  local got=0 out
  out=$("$@" 2>&1) || got=$?
  if [ "$got" != "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $name: status $got (want $want), output:" >&2
    sed 's/^/  /' <<<"$out" >&2
    echo "  (wanted a line holding: $text)" >&2
    failures=$((failures + 1))
  fi
}

# One planted file in a clean tree, checked from its include lines.
planted() {
  local name=$1 file=$2 content=$3 text=$4
  clean_tree
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '%b\n' "$content" >"$work/tree/$file"
  expect "$name" 1 "$text" bash "$script" "$work/tree"
}

clean_tree
expect "clean tree" 0 "every #include line goes down" bash "$script" "$work/tree"

planted "angle brackets" data/bad.cpp '#include <views/fill.h>' \
  "data/bad.cpp: data/ may not include views/ (views/fill.h)"
planted "indented" data/bad.cpp '#if 1\n    #include "views/fill.h"\n#endif' \
  "data/bad.cpp: data/ may not include views/"
planted "space after the hash" data/bad.h '#  include "views/fill.h"' \
  "data/bad.h: data/ may not include views/"
planted "inside #if 0" data/bad.cpp '#if 0\n#include "views/fill.h"\n#endif' \
  "data/bad.cpp: data/ may not include views/"
planted "climbing path" data/bad.cpp '#include "../views/fill.h"' \
  "data/bad.cpp: data/ may not include views/ (views/fill.h)"
planted "a layer that does not exist yet" data/bad.cpp '#include "session/state.h"' \
  "data/bad.cpp: data/ may not include session/"
planted "a layer including tests" views/bad.cpp '#include "tests/fill_test.h"' \
  "views/bad.cpp: views/ may not include tests/"
planted "new top-level folder" extras/thing.cpp 'int thing;' \
  "extras/: a top-level folder with sources that is not in the layer table"
# A window reaches the engines through the views' headers, never directly.
planted "a window naming an engine" predictionwindow/window.cpp '#include "clinch/clinch.h"' \
  "predictionwindow/window.cpp: predictionwindow/ may not include clinch/"

# What the compiler read: data/season.cpp reached views/fill.h through a
# header whose include line the source check cannot see (a macro, say).
clean_tree
mkdir -p "$work/bin" "$work/build/generated"
t="$work/tree"
b="$work/build"
printf '#!/bin/sh\ncat "%s"\n' "$work/deps.txt" >"$work/bin/ninja"
chmod +x "$work/bin/ninja"
write_deps() {
  {
    echo "data/CMakeFiles/kicktab_data.dir/season.cpp.o: #deps 4, deps mtime 1 (VALID)"
    echo "    $t/data/season.cpp"
    echo "    $t/data/season.h"
    echo "    /usr/include/c++/12/vector"
    echo "    $1"
    echo
    echo "views/CMakeFiles/kicktab_views.dir/fill.cpp.o: #deps 3, deps mtime 1 (VALID)"
    echo "    $t/views/fill.cpp"
    echo "    ../tree/data/season.h"
    echo "    generated/kicktab_version.h"
    echo
    # Through a view's header a window reads an engine's: allowed here.
    echo "predictionwindow/CMakeFiles/w.dir/window.cpp.o: #deps 3, deps mtime 1 (VALID)"
    echo "    $t/predictionwindow/window.cpp"
    echo "    $t/views/fill.h"
    echo "    $t/clinch/clinch.h"
    echo
  } >"$work/deps.txt"
}
touch "$b/build.ninja"
write_deps "$b/generated/kicktab_version.h"
expect "compiled: clean" 0 "for 3 layer sources goes down" \
  env PATH="$work/bin:$PATH" bash "$script" --deps "$b" "$t"
write_deps "$t/views/fill.h"
expect "compiled: a header through a header" 1 \
  "data/season.cpp: data/ may not include views/ (views/fill.h)" \
  env PATH="$work/bin:$PATH" bash "$script" --deps "$b" "$t"
write_deps "$t/data/../views/fill.h"
expect "compiled: a path that climbs" 1 "data/season.cpp: data/ may not include views/" \
  env PATH="$work/bin:$PATH" bash "$script" --deps "$b" "$t"

# The same fault in the compiler's .d files, as other generators leave them.
rm "$b/build.ninja"
mkdir -p "$b/data/CMakeFiles"
printf '%s \\\n %s \\\n %s\n' "data/season.cpp.o: $t/data/season.cpp" "$t/data/season.h" \
  "$t/views/fill.h" >"$b/data/CMakeFiles/season.cpp.o.d"
expect "compiled (.d files): a header through a header" 1 \
  "data/season.cpp: data/ may not include views/ (views/fill.h)" bash "$script" --deps "$b" "$t"
rm -rf "$b"/*
expect "compiled: nothing built" 1 "build first" bash "$script" --deps "$b" "$t"

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "check-layers: every case as expected"
