#!/usr/bin/env bash
# Rebuilds data/master.dta (every call of MASTER.SCP) and data/eacalls.dta (its calls
# whose country is Spain, Balearic Is., Canary Is. or Ceuta & Melilla) with tarvox-cli.
#   tools/masterdata/make_master_files.sh BUILD_DIR [MASTER.SCP]
set -euo pipefail
cd "$(dirname "$0")/../.."
cli="${1:?Uso: $0 CARPETA_DE_COMPILACION [MASTER.SCP]}/src/tarvox-cli"
scp="${2:-/usr/share/hamradio-files/MASTER.SCP}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cp data/wl_cty.dat "$work/"
grep -v '^#' "$scp" | tr -d '\r' | sed '/^[[:space:]]*$/d' > "$work/all.txt"
# One country line per call, in input order (an empty line for no country).
xargs -a "$work/all.txt" -d '\n' -n 2000 "$cli" --dir "$work" lookup > "$work/countries.txt"
paste -d '\t' "$work/all.txt" <(cut -d, -f2 "$work/countries.txt") |
    awk -F '\t' '$2 == "[EA]" || $2 == "[EA6]" || $2 == "[EA8]" || $2 == "[EA9]" { print $1 }' > "$work/ea.txt"

"$cli" mkdta "$scp" data/master.dta
"$cli" mkdta "$work/ea.txt" data/eacalls.dta
