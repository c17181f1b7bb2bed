#!/bin/sh
# Removes this installation of Dalvor: the files its install listed beside this script
# (installed-files, paths relative to the prefix), then its own folder share/dalvor.
set -eu
share="$(cd "$(dirname "$0")" && pwd)"
prefix="$(cd "$share/../.." && pwd)"
list="$share/installed-files"
if [ ! -f "$list" ]; then
    echo "No list of installed files in $share: nothing removed." >&2
    exit 1
fi
while IFS= read -r file; do
    case "$file" in
    "" | /* | ../* | */../*) continue ;; # only files below the prefix
    esac
    rm -f "$prefix/$file"
done <"$list"
rm -f "$list" "$share/uninstall"
# Its own folder goes with what it held; the prefix's common folders (bin, share/applications,
# the icon theme's) stay, even when left empty: others may use them.
find "$share" -depth -type d -empty -delete 2>/dev/null || true
echo "Dalvor removed from $prefix"
