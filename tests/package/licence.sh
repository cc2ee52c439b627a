# Quillbrook is free software under the GPL, version 3 or later, and says so everywhere alike: LICENSE holds
# the licence's text as Debian ships it, the metainfo names it in SPDX, and the package's copyright file is
# machine-readable, every licence its Files paragraphs name given in full in a License paragraph of its own.
source "$(dirname "$0")/common.sh"
need dpkg-deb
deb=$(the_deb "$1") source_dir=$2 id=$QUILLBROOK_APP_ID

cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE is not the text of /usr/share/common-licenses/GPL-3"

dpkg-deb -x "$deb" "$work/root"
metainfo="$work/root/usr/share/metainfo/$id.metainfo.xml"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "metainfo's licence: $(grep -F project_license "$metainfo")"

copyright="$work/root/usr/share/doc/quillbrook/copyright"
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"

# One line per paragraph: "files PATTERN: NAME..." for a Files paragraph, the licences its expression names;
# "text NAME" for a stand-alone License paragraph that holds the licence's text.
paragraphs() {
    awk -v RS= -F '\n' '{
        files = ""; name = ""; text = 0
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^Files:/) files = substr($i, 7)
            if ($i ~ /^License:/) { name = substr($i, 9); text = ($(i + 1) ~ /^ /) }
        }
        gsub(/^ +| +$/, "", files); gsub(/^ +| +$/, "", name)
        if (files != "") { gsub(/ +(and|or) +/, " ", name); print "files " files ": " name }
        else if (name != "" && text) print "text " name
    }' "$copyright"
}
paragraphs >"$work/paragraphs"
grep -qxF 'files *: GPL-3+' "$work/paragraphs" || fail "Files: * is not under GPL-3+: $(cat "$work/paragraphs")"
sed -n 's/^files [^:]*: //p' "$work/paragraphs" | tr ' ' '\n' | sort -u >"$work/named"
sed -n 's/^text //p' "$work/paragraphs" | sort -u >"$work/texts"
diff -u --label "licences named" "$work/named" --label "licences given in full" "$work/texts" ||
    fail "the copyright file's licences and their texts differ"
