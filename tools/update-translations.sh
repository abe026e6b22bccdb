#!/usr/bin/env bash
# Brings the catalogues' sources (res/translations/*.ts) up to date with the program's texts, with
# Qt's lupdate: new texts come in unfinished, texts gone are marked vanished. Give .ts files to
# update those instead (the catalogue test updates copies).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
catalogues=("$@")
((${#catalogues[@]})) || catalogues=(res/translations/quickspy_*.ts)
# Every text is looked up with AfxTranslate(context, text) (TranslatedText for a widget) or marked where it is written with
# TranslatableText(context, text) (resource tables) or TextToShow(context, text) (the game rules).
mapfile -t sources < <(grep -lE '\b(AfxTranslate|TranslatedText|TranslatableText|TextToShow)\("' game/* paint/* app/* record/*.cpp res/*.cpp platform/qt/*)
"$lupdate" -silent -locations none \
  -tr-function-alias translate+=AfxTranslate,translate+=TranslatedText,QT_TRANSLATE_NOOP+=TranslatableText,QT_TRANSLATE_NOOP+=TextToShow \
  "${sources[@]}" -ts "${catalogues[@]}"
