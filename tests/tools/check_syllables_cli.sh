#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lexi-bloc-syllabes on a table of words given as arguments, the same words on its standard
# input, bad input (an empty line, a 10,000-letter line, invalid UTF-8, digits, capitals), and
# bad invocations.
# Usage: check_syllables_cli.sh <lexi-bloc-syllabes>
set -uo pipefail
program=$1
status=0
fail() { echo "FAIL: $*"; status=1; }
tab=$'\t'

# word <TAB> the four columns it must print
expected_lines=(
    "chapeau${tab}ch|a|p|eau${tab}ʃ|a|p|o${tab}cha-peau${tab}cha-peau"
    "femme${tab}f|e|mm|e${tab}f|a|m|#${tab}fem-me${tab}femme"
    "table${tab}t|a|b|l|e${tab}t|a|b|l|#${tab}ta-ble${tab}table"
    "mangent${tab}m|an|g|e|n|t${tab}m|ɑ̃|ʒ|#|#|#${tab}man-gent${tab}mangent"
    "l'école${tab}l|'|é|c|o|l|e${tab}l|#|e|k|ɔ|l|#${tab}l'é-co-le${tab}l'é-cole"
    "fils${tab}f|i|l|s${tab}f|i|#|s${tab}fils${tab}fils"
    "CHAT${tab}CH|A|T${tab}ʃ|a|#${tab}CHAT${tab}CHAT"
    "123${tab}?${tab}?${tab}?${tab}?"
)
words=()
for line in "${expected_lines[@]}"; do words+=("${line%%"$tab"*}"); done
expected=$(printf '%s\n' "${expected_lines[@]}")

actual=$("$program" "${words[@]}")
[ $? -eq 0 ] || fail "words as arguments: exit status not 0"
[ "$actual" = "$expected" ] || fail "words as arguments:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"

actual=$(printf '%s\r\n' "${words[@]}" | "$program")
[ $? -eq 0 ] || fail "words on standard input: exit status not 0"
[ "$actual" = "$expected" ] || fail "words on standard input (CR LF):"$'\n'"$actual"

# One line out for each line in, bad or not, and status 0.
long=$(head -c 10000 /dev/zero | tr '\0' 'a')
actual=$(printf '\n%s\nch\377t\n42\n\303\211L\303\211PHANT\n' "$long" | "$program")
code=$?
[ $code -eq 0 ] || fail "bad input: exit status $code, not 0"
mapfile -t lines <<<"$actual"
[ "${#lines[@]}" -eq 5 ] || fail "bad input: ${#lines[@]} lines out for 5 in"
[ "${lines[0]}" = "${tab}?${tab}?${tab}?${tab}?" ] || fail "empty line: ${lines[0]}"
[ "${lines[1]}" = "${long}${tab}?${tab}?${tab}?${tab}?" ] || fail "10,000-letter line not refused"
[ "${lines[2]#*"$tab"}" = "?${tab}?${tab}?${tab}?" ] || fail "invalid UTF-8: ${lines[2]}"
[ "${lines[3]}" = "42${tab}?${tab}?${tab}?${tab}?" ] || fail "digits: ${lines[3]}"
[ "${lines[4]}" = "ÉLÉPHANT${tab}É|L|É|PH|AN|T${tab}e|l|e|f|ɑ̃|#${tab}É-LÉ-PHANT${tab}É-LÉ-PHANT" ] ||
    fail "capitals: ${lines[4]}"

# A tab or a line break inside an argument keeps the word on its line.
actual=$("$program" "le${tab}chat" $'la\nmer')
[ "$actual" = "le chat${tab}?${tab}?${tab}?${tab}?"$'\n'"la mer${tab}?${tab}?${tab}?${tab}?" ] ||
    fail "tab or line break in an argument: $actual"

# A bad invocation: a French usage line on the error output, nothing on the output, status 2.
for option in --inconnue -x; do
    out=$("$program" "$option" chat 2>/tmp/syllabes-usage.$$)
    code=$?
    err=$(cat /tmp/syllabes-usage.$$)
    [ $code -eq 2 ] || fail "$option: exit status $code, not 2"
    [ -z "$out" ] || fail "$option: printed $out"
    [[ $err == usage\ :\ lexi-bloc-syllabes* ]] || fail "$option: usage line: $err"
done
rm -f /tmp/syllabes-usage.$$
help=$("$program" --aide)
[ $? -eq 0 ] && [[ $help == usage\ :* ]] || fail "--aide: $help"

[ $status -eq 0 ] && echo "lexi-bloc-syllabes reads words, lines and bad input as it should"
exit $status
