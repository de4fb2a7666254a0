#!/usr/bin/env bash
# Builds a manual of several pages whose every word is different and checks in the PDF's
# text layer that each word is there exactly once: no line of one page may come back at
# the top of the next, and none may be lost.
#   pagebreaks.sh TARVOX-MKMANUAL WORK-FOLDER
set -euo pipefail
mkmanual=$1
work=$2
mkdir -p "$work"
md=$work/pagebreaks.md
{
    echo "# Prueba de saltos de página"
    echo
    for p in $(seq -w 1 40); do
        line=""
        for w in $(seq -w 1 70); do line+="p${p}w${w} "; done
        echo "$line"
        echo
        echo "* l${p}a $(for w in $(seq -w 1 40); do printf 'l%sw%s ' "$p" "$w"; done)"
        echo
    done
} > "$md"
"$mkmanual" "$work/pagebreaks.pdf" "$md"
pdftotext "$work/pagebreaks.pdf" "$work/pagebreaks.txt"
pages=$(tr -cd '\f' < "$work/pagebreaks.txt" | wc -c)
if [ "$pages" -lt 3 ]; then
    echo "El PDF de prueba tiene $pages páginas; se esperaban varias." >&2
    exit 1
fi
tr -s ' \f\n' '\n\n\n' < "$work/pagebreaks.txt" | grep -E '^[pl][0-9]+[wa]' | sort > "$work/words.txt"
tr -s ' \n' '\n\n' < "$md" | grep -E '^[pl][0-9]+[wa]' | sort > "$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/words.txt" > "$work/diff.txt"; then
    echo "Palabras repetidas (+) o perdidas (-) en el texto del PDF:" >&2
    grep -E '^[+-][pl]' "$work/diff.txt" | head -20 >&2
    exit 1
fi
echo "$pages páginas, $(wc -l < "$work/words.txt") palabras, ninguna repetida"
