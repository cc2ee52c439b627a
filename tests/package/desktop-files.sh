# The menu entry and the software centres' metadata, as the package installs them, pass their validators.
source "$(dirname "$0")/common.sh"
need dpkg-deb
deb=$(the_deb "$1") id=$QUILLBROOK_APP_ID
dpkg-deb -x "$deb" "$work/root"
share="$work/root/usr/share"
checked=0

if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "desktop entry: $report"
    [[ -z $report ]] || fail "desktop entry: $report"
    main=$(sed -n 's/^Categories=//p' "$share/applications/$id.desktop" | tr ';' '\n' |
           grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
    [[ $main == 1 ]] || fail "the desktop entry is in $main main categories, not one"
    # The menu entry's action starts the Caller alone.
    sed -n '/^\[Desktop Action CallGame\]/,/^\[/p' "$share/applications/$id.desktop" | grep -qxF 'Exec=quillbrook --caller' ||
        fail "the desktop entry has no Call a Game action running quillbrook --caller"
    checked=1
fi

if command -v appstreamcli >/dev/null; then
    metainfo="$share/metainfo/$id.metainfo.xml"
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "metainfo: $report"
    ! grep -qE '^[EW]:' <<<"$report" || fail "metainfo: $report"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches no $id.desktop"
    version=$("$QUILLBROOK_BINARY" --version | awk '{print $2}')
    grep -qE "<release version=\"$version\"" "$metainfo" || fail "metainfo's release is not the program's version"
    # Software centres show the release's notes: what is new in this version, in words.
    notes=$(sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" |
            sed -n '/<description>/,/<\/description>/p' | sed 's/<[^>]*>//g' | tr -s ' \n' ' ')
    (( $(wc -w <<<"$notes") >= 10 )) || fail "metainfo's release $version has no notes: '$notes'"
    checked=1
fi

(( checked )) || { echo "skipped: neither desktop-file-validate nor appstreamcli is installed"; exit 77; }
