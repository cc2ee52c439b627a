# The packed program and its modules are hardened as Debian builds its own: hardening-check finds the stack protector, fortified
# libc calls, read-only relocations and immediate binding, and the strip left no .comment section behind.
source "$(dirname "$0")/common.sh"
need dpkg-deb
need hardening-check
need readelf
need dpkg-buildflags
deb=$(the_deb "$1") hardened=$2
[[ $hardened == ON ]] || { echo "skipped: only a Release build takes Debian's flags"; exit 77; }
dpkg-deb -x "$deb" "$work/root"
files=("$work/root/usr/bin/quillbrook" "$work"/root/usr/lib/*/quillbrook/*.so)

# Control-flow protection counts only where Debian's flags ask for it: on Debian 12 they do not, and its C
# start files carry no IBT/SHSTK note, so no program linked there (not even its own /usr/bin/ls) has it.
options=()
DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS | grep -q -- -fcf-protection ||
    options+=(--nocfprotection)
for file in "${files[@]}"; do
    hardening-check "${options[@]}" "$file" || fail "hardening-check finds the packed ${file#"$work/root/"} unhardened"
    sections=$(readelf -S -W "$file")
    ! grep -qF ' .comment ' <<<"$sections" || fail "the packed ${file#"$work/root/"} keeps its .comment section"
done
