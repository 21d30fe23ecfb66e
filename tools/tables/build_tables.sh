#!/bin/sh
# Builds the database forms of the tables and layouts from their text files:
#   <out>/resource/data/game.data    one SQLite table per data table, named by
#                                    the table's database name, holding the
#                                    whole text file as a blob in column 0
#   <out>/resource/layout/ui.data    one SQLite table per window layout, named
#                                    by the window row's layout name, holding
#                                    the layout file as a blob
#
# usage: build_tables.sh <resource-root> <out-root> [<uiwindow.txt>]
#   <resource-root>  folder holding resource/data/*.txt and the layout files
#   <uiwindow.txt>   window table to take the layout names and files from
#                    (default <resource-root>/resource/data/uiwindow.txt);
#                    give the plain one when the files are enciphered
# The files are copied byte for byte, so enciphered texts stay enciphered.
set -eu

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 <resource-root> <out-root> [<uiwindow.txt>]" >&2
    exit 2
fi
root=$1
out=$2
windows=${3:-$root/resource/data/uiwindow.txt}

command -v sqlite3 >/dev/null 2>&1 || { echo "$0: sqlite3 is not installed" >&2; exit 1; }
[ -d "$root/resource/data" ] || { echo "$0: no $root/resource/data" >&2; exit 1; }

mkdir -p "$out/resource/data" "$out/resource/layout"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One awk program writes each SQL script; names are quoted as identifiers
# (inner " doubled) and paths as text literals (inner ' doubled).
quote_awk='
function ident(s) { gsub(/"/, "\"\"", s); return "\"" s "\"" }
function text(s) { gsub(/'"'"'/, "'"'"''"'"'", s); return "'"'"'" s "'"'"'" }
'

# --- game.data ---------------------------------------------------------------
# A table is named by its file's stem, except where the database name differs.
awk "$quote_awk"'
BEGIN {
    rename["money_tree_use_cost"] = "moneytreeusecost"
    rename["money_tree_get_yinliang"] = "moneytreegetmoney"
    rename["equip_zhuling_exp"] = "equipzhulingexp"
    rename["equip_jinglian_cost"] = "equipjingliancost"
    rename["lottery_reward_preview"] = "lotteryrewardpreview"
    print "BEGIN;"
    for (i = 1; i < ARGC; i++) {
        file = ARGV[i]
        stem = file
        sub(/.*\//, "", stem)
        sub(/\.txt$/, "", stem)
        name = (stem in rename) ? rename[stem] : stem
        print "CREATE TABLE " ident(name) "(data BLOB);"
        print "INSERT INTO " ident(name) " VALUES(readfile(" text(file) "));"
    }
    print "COMMIT;"
    exit
}' "$root"/resource/data/*.txt > "$tmp/game.sql"
sqlite3 -bail "$tmp/game.data" < "$tmp/game.sql"

# --- ui.data -----------------------------------------------------------------
# Window rows: after the header, up to the first line shorter than 2
# characters; column 9 is the layout file, column 10 the layout name. A
# layout name shared by two windows is stored once.
if [ -f "$windows" ]; then
    tr -d '\r' < "$windows" | awk -F '\t' -v root="$root" "$quote_awk"'
    BEGIN { print "BEGIN;" }
    NR == 1 { next }
    length($0) < 2 { exit }
    $10 != "" && !($10 in seen) {
        seen[$10] = 1
        file = root "/" $9
        if ((getline probe < file) < 0) {
            print "layout file " file " is missing" > "/dev/stderr"
            failed = 1
            exit
        }
        close(file)
        print "CREATE TABLE " ident($10) "(data BLOB);"
        print "INSERT INTO " ident($10) " VALUES(readfile(" text(file) "));"
    }
    END { if (failed) exit 1; print "COMMIT;" }' > "$tmp/ui.sql"
else
    printf 'BEGIN;\nCOMMIT;\n' > "$tmp/ui.sql"
fi
sqlite3 -bail "$tmp/ui.data" < "$tmp/ui.sql"

mv -f "$tmp/game.data" "$out/resource/data/game.data"
mv -f "$tmp/ui.data" "$out/resource/layout/ui.data"
