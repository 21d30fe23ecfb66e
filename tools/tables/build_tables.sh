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

# SQL text literal and identifier quoting.
sql_text() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/''/g")"; }
sql_name() { printf '"%s"' "$(printf '%s' "$1" | sed 's/"/""/g')"; }

# The database name of a table file when it differs from the file's stem.
db_name() {
    case "$1" in
        money_tree_use_cost) echo moneytreeusecost ;;
        money_tree_get_yinliang) echo moneytreegetmoney ;;
        equip_zhuling_exp) echo equipzhulingexp ;;
        equip_jinglian_cost) echo equipjingliancost ;;
        lottery_reward_preview) echo lotteryrewardpreview ;;
        *) echo "$1" ;;
    esac
}

# --- game.data ---------------------------------------------------------------
: > "$tmp/game.sql"
echo "BEGIN;" >> "$tmp/game.sql"
for file in "$root"/resource/data/*.txt; do
    [ -f "$file" ] || continue
    stem=$(basename "$file" .txt)
    name=$(sql_name "$(db_name "$stem")")
    echo "CREATE TABLE $name(data BLOB);" >> "$tmp/game.sql"
    echo "INSERT INTO $name VALUES(readfile($(sql_text "$file")));" >> "$tmp/game.sql"
done
echo "COMMIT;" >> "$tmp/game.sql"
sqlite3 -bail "$tmp/game.data" < "$tmp/game.sql"

# --- ui.data -----------------------------------------------------------------
# Window rows: after the header, up to the first line shorter than 2
# characters; column 9 is the layout file, column 10 the layout name.
: > "$tmp/ui.sql"
echo "BEGIN;" >> "$tmp/ui.sql"
if [ -f "$windows" ]; then
    tr -d '\r' < "$windows" | awk -F '\t' 'NR == 1 { next } length($0) < 2 { exit } { print $9 "\t" $10 }' |
    while IFS="$(printf '\t')" read -r layout_file layout_name; do
        [ -n "$layout_name" ] || continue
        if [ ! -f "$root/$layout_file" ]; then
            echo "$0: layout file $root/$layout_file is missing" >&2
            exit 1
        fi
        name=$(sql_name "$layout_name")
        # A layout name shared by two windows is stored once.
        echo "CREATE TABLE IF NOT EXISTS $name(data BLOB);" >> "$tmp/ui.sql"
        echo "DELETE FROM $name;" >> "$tmp/ui.sql"
        echo "INSERT INTO $name VALUES(readfile($(sql_text "$root/$layout_file")));" >> "$tmp/ui.sql"
    done
fi
echo "COMMIT;" >> "$tmp/ui.sql"
sqlite3 -bail "$tmp/ui.data" < "$tmp/ui.sql"

mv -f "$tmp/game.data" "$out/resource/data/game.data"
mv -f "$tmp/ui.data" "$out/resource/layout/ui.data"
