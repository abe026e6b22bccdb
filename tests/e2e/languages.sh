#!/usr/bin/env bash
# The real game in the language of its user's locale, read as a screen reader reads it through a
# private accessibility bus on a private X display:
#   languages.sh CASE SCRATCH_DIR GAME PROBE CATALOGUE
# with CASE german (LANG=de_DE.UTF-8: the menu bar, the welcome screen and the caption in German)
# or c (LANG=C, LANGUAGE=de: exactly today's texts, LANGUAGE ignored as in gettext). The welcome
# text expected is the catalogue's, CATALOGUE being the German one: its translations in German,
# its sources in the C locale.
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
catalogue=$5
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/a11y_session.sh"
trap 'exit 143' TERM INT
unset LANGUAGE LC_ALL LC_MESSAGES

# The welcome text as the catalogue holds it, its sources or its translations ($1), in the tree's
# one-line form.
catalogue_welcome() {
  python3 - "$catalogue" "$1" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

path, field = sys.argv[1:]
parts = []
for context in ET.parse(path).getroot().iter("context"):
    if context.findtext("name") == "Welcome":
        for message in context.iter("message"):
            if message.find("translation").get("type") not in ("vanished", "obsolete"):
                parts.append(message.findtext(field))
print("".join(parts).replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t"))
PYTHON
}

# Field $2 of the first node of role $1 named $3 (of any name when $3 is not given).
node_field() { grep -P "^\s*$1\t${3:+\Q$3\E\t}" <<<"$a11y_lines" | head -n1 | cut -f "$2"; }
# The names of the menu bar's titles, or of the items of its menus ($1 titles or items), "|" between.
menu_names() {
  awk -F'\t' -v want="$1" '
    { match($1, /^ */); depth = RLENGTH; role = substr($1, depth + 1) }
    role == "menu bar" { bar = depth; next }
    bar != "" && depth <= bar { bar = "" }
    bar != "" && role == "menu item" && (want == "titles" ? depth == bar + 2 : depth > bar + 2) { print $2 }
  ' <<<"$a11y_lines" | paste -sd '|'
}

# The game started in the locale $1 (LANGUAGE $2) reads: the menu bar's titles $3, its menus' items
# beginning with $4 ("|" between names), the first of them bound to $5, the welcome screen named $6
# and described with the catalogue's $7, and the caption beginning with $8.
expect_game() {
  local lang=$1 language=$2 menus=$3 items=$4 print_key=$5 name=$6 welcome caption=$8
  welcome=$(catalogue_welcome "$7")
  LANG=$lang LANGUAGE=$language start_game
  wait_for_welcome
  wait_for_a11y 10 $'^\\s*canvas\t[^\t]' || fail "the view is not read: $(grep -E '^\s*(canvas|filler)' <<<"$a11y_lines")"
  [[ $(menu_names titles) == "$menus" ]] || fail "the menu bar reads '$(menu_names titles)', not '$menus'"
  [[ $(menu_names items) == "$items"* ]] || fail "the menus' items read '$(menu_names items)', not '$items...'"
  local print_item=${items%%|*}
  [[ $(node_field 'menu item' 5 "$print_item") == "$print_key" ]] ||
    fail "$print_item is bound to '$(node_field 'menu item' 5 "$print_item")', not $print_key"
  [[ $(node_field canvas 2) == "$name" ]] || fail "the welcome screen is named '$(node_field canvas 2)', not '$name'"
  [[ $(node_field canvas 3) == "$welcome" ]] ||
    fail "the welcome screen reads '$(node_field canvas 3)', not the catalogue's '$welcome'"
  local title
  title=$(xprop -id "$window" -notype _NET_WM_NAME)
  [[ $title == *"\"$caption"* ]] || fail "the caption is $title, not '$caption...'"
}

case_german() {
  expect_game de_DE.UTF-8 "" "Datei|Punktfarbe|Schwierigkeitsgrad|Statistik|Hilfe" \
    "Drucken...|Druckvorschau|Druckereinrichtung...|Zuletzt geöffnete Datei|Beenden|Rot (Normal)" "Strg+P" \
    "Willkommen bei Quickspy." translation "Quickspy, finde den Punkt -- "
}

case_c() {
  expect_game C de "File|Dot Color|Game Difficulty|Statistics|Help" \
    "Print...|Print Preview|Print Setup...|Recent File|Exit|Red (Normal)" "Ctrl+P" \
    "Welcome to Quickspy." source "Quickspy, find the dot -- "
}

start_x_session
start_a11y_bus
[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
"case_$case_name"
echo "passed: $case_name"
