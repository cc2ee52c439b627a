# The desktop entry's StartupWMClass is the class the program's windows carry, so a desktop puts the running
# windows under the entry's icon: the packed program is started on a private X server and its windows asked.
source "$(dirname "$0")/common.sh"
need dpkg-deb
need Xvfb
need xdotool
need xprop
deb=$(the_deb "$1") id=$QUILLBROOK_APP_ID
dpkg-deb -x "$deb" "$work/root"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$id.desktop")
[[ -n $wm_class ]] || fail "the desktop entry names no StartupWMClass"

# -displayfd: the server picks a free display and writes its number once it is ready.
xvfb='' program=''
# The program is waited for once killed: it may still be writing its settings under $work as it goes.
trap 'kill $program $xvfb 2>/dev/null || true; wait $program $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
read -r -t 60 number <"$work/display" || fail "Xvfb did not start"
export DISPLAY=":$number" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$work/root/usr/bin/quillbrook" >"$work/out" 2>&1 & program=$!

# Generous: a loaded machine starts the program slowly. xdotool waits for the window by itself.
windows=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program") ||
    fail "no window appeared: $(cat "$work/out")"
for window in $windows; do
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == *", \"$wm_class\"" ]] ||
        fail "window $window has $class; the desktop entry says StartupWMClass=$wm_class"
done
echo "ok: $(wc -w <<<"$windows") windows of class $wm_class"
