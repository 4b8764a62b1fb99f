#!/usr/bin/env bash
# scripts/find-loose-texts against small trees: the words a user reads are
# found wherever they hide in code, and only there; the data texts and the
# folders it is told to leave alone pass.
# Usage: find_loose_texts_test.sh FIND_LOOSE_TEXTS_SCRIPT
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# One file in an empty tree; then the status and a line the output holds
# (for a pass: the empty output).
planted() {
  local name=$1 file=$2 content=$3 want=$4 text=$5
  rm -rf "$work/tree"
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '%b\n' "$content" >"$work/tree/$file"
  local got=0 out
  out=$(python3 "$script" "$work/tree" 2>/dev/null) || got=$?
  if [ "$got" != "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; } ||
    { [ -z "$text" ] && [ -n "$out" ]; }; then
    echo "FAIL: $name: status $got (want $want), output:" >&2
    sed 's/^/  /' <<<"$out" >&2
    echo "  (wanted: ${text:-no output})" >&2
    failures=$((failures + 1))
  fi
}

planted "a label's text" mainwindow/panel.cpp 'auto* l = new QLabel(QStringLiteral("結果を取得"));' \
  1 'mainwindow/panel.cpp:1: "結果を取得"'
planted "on a later line, after a comment" views/fill.cpp '// 「勝」\n/* 「分」\n */\nconst char* k = "負";' \
  1 'views/fill.cpp:4: "負"'
planted "a raw string" tools/help.cpp 'const char* help = u8R"(使い方)";' \
  1 'tools/help.cpp:1: "使い方"'
planted "an escaped quote before it" session/a.h 'const char* a = "\\"x\\""; const char* b = "取得";' \
  1 'session/a.h:1: "取得"'
planted "a data text in another file" views/fill.cpp 'const char* k = "中止";' \
  1 'views/fill.cpp:1: "中止"'
planted "comments only" views/fill.cpp '// 「勝」 and 「負」\n/* 「分」 */\nint x;' 0 ''
planted "a quote as a character" views/fill.cpp "char q = '\"'; // 「勝」\\nconst char* e = \"no game\";" 0 ''
planted "the results page's words" web/results_page.h 'const char* score = "スコア";' 0 ''
# Full-width punctuation and the ideographic space that join shown texts.
planted "an ideographic space between titles" views/chart_data.cpp \
  'return caption + "　" + title;' 1 'views/chart_data.cpp:1: "　"'
planted "a middle dot between names" views/rows.cpp 'return a + "・" + b;' 1 'views/rows.cpp:1: "・"'
planted "full-width brackets and colon" session/label.cpp 'return "（" + n + "）：";' \
  1 'session/label.cpp:1: "（"'
planted "a space written as its escape" views/rows.cpp 'return a + "\\u3000" + b;' 1 \
  'views/rows.cpp:1: "\u3000"'
planted "an escaped backslash before u3000" views/rows.cpp 'const char* p = "C:\\\\u3000";' 0 ''
planted "the gap a chart measures" views/chart_frame.cpp 'int gap = canvas.TextWidth("　");' 0 ''
planted "a font family" ui/fonts.cpp 'QFont f("ＭＳ ゴシック");' 0 ''
planted "the catalogue" texts/catalogue.cpp 'const char* t = "結果表示";' 0 ''
planted "a test's expectation" tests/a_test.cpp 'EXPECT_EQ(t, "勝");' 0 ''

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "find-loose-texts: every case as expected"
