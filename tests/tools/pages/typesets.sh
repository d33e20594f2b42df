#!/usr/bin/env bash
# typesets.sh TOOL OUT -- passes when the page tool sets every_form.txt as expected (slot, line, bar,
# text, colours, fonts) and tells the build about the file that it includes.
set -euo pipefail
"$1" "$2" every_form.txt
while read -r slot && read -r line && IFS= read -r text && read -r colours && read -r fonts && read -r bar; do
  echo "$slot $line $bar |$text|${colours:0:${#text}}|${fonts:0:${#text}}"
done <"$2" | diff every_form_expected.txt -
grep -q '/every_form_part.txt$' "$2.d"
