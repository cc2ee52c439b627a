# Reads the package back: its name, control fields, Depends and layout; then runs the program it carries.
source "$(dirname "$0")/common.sh"
need dpkg-deb
need pdfinfo
need readelf
deb=$(the_deb "$1") version=$2 id=$QUILLBROOK_APP_ID

[[ $(basename "$deb") == "quillbrook_${version}_$(dpkg --print-architecture).deb" ]] || fail "file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quillbrook && $(field Version) == "$version" ]] || fail "package $(field Package) $(field Version)"
for name in Section Priority Maintainer Homepage Description; do
    [[ -n $(field "$name") ]] || fail "no $name field"
done
[[ $(field Homepage) == https://www.quillbrook.example/* ]] || fail "homepage $(field Homepage)"
(( $(field Description | wc -l) > 2 )) || fail "no long description"

# The libraries found in the binary and its modules (the players' phones' server and QR code among them), and
# what the binary cannot show: the fonts.
depends=$(field Depends)
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6websockets6 libqrencode4 \
               fonts-urw-base35 fonts-liberation2 fonts-dejavu-core; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
# The voices, Qt's own translations and the browser launcher are recommended only: the program runs without them.
[[ $depends != *qt6-speech-*-plugin* ]] || fail "Depends names a speech plugin: $depends"
recommends=$(field Recommends)
for recommended in qt6-speech-flite-plugin qt6-speech-speechd-plugin speech-dispatcher-espeak-ng qt6-translations-l10n; do
    [[ ", $recommends," == *", $recommended,"* ]] || fail "Recommends lacks $recommended: $recommends"
done
[[ ", $recommends," == *", xdg-utils,"* ]] || fail "Recommends lacks xdg-utils: $recommends"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/files"
outside=$(grep -v '^usr/' "$work/files" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
expected=(
    usr/bin/quillbrook
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/quillbrook.1.gz
    usr/share/bash-completion/completions/quillbrook
    usr/share/doc/quillbrook/copyright
    usr/share/doc/quillbrook/changelog.gz
    usr/share/quillbrook/quillbrook.png
    usr/share/icons/hicolor/scalable/apps/quillbrook.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/quillbrook.png")
done
for picture in white green blue water artistic birthday_cake toy flower wedding_cake diamond_ring cross baby; do
    expected+=("usr/share/quillbrook/$picture.jpg")
done
for language in en de es fr it nl pt_BR; do
    expected+=("usr/share/quillbrook/translations/quillbrook_$language.qm")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "package lacks $file"
done
for module in export windows; do
    grep -qx "usr/lib/[^/]*/quillbrook/quillbrook-$module\\.so" "$work/files" || fail "package lacks quillbrook-$module.so"
done

# The program finds its pictures beside its own bin folder, wherever the package is unpacked.
dpkg-deb -x "$deb" "$work/root"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
"$work/root/usr/bin/quillbrook" --export "$work/sheets.pdf" --sheets 2 >"$work/out" || fail "export: $(cat "$work/out")"
pages=$(pdfinfo "$work/sheets.pdf" | awk '/^Pages:/ {print $2}')
[[ $pages == 2 ]] || fail "exported $pages pages, not 2"
# Two pictures a page (background and free space); none would mean the pictures were not found.
images=$(pdfimages -list "$work/sheets.pdf" | tail -n +3 | wc -l)
(( images >= 2 )) || fail "the exported sheets carry $images pictures"
# The program links neither Qt Widgets nor what the windows bring (printing, the network, speech), so that
# --version and --check start at once: they come with the windows' module. (Qt Gui it links for the settings,
# which hold a picture, read by --check for the user's own patterns.)
needed=$(readelf -d "$work/root/usr/bin/quillbrook" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
[[ $needed == *libQt6Core* && $needed != *libQt6Widgets* && $needed != *libQt6PrintSupport* &&
   $needed != *libQt6Network* && $needed != *libQt6TextToSpeech* ]] ||
    fail "the program itself links what only the windows need: $needed"
# The windows come from their module (the export's was loaded above): the unpacked program finds it and goes
# on to Qt, which then stops at a platform that does not exist.
windows=$( (ulimit -c 0; QT_QPA_PLATFORM=no-such-platform "$work/root/usr/bin/quillbrook" 2>&1) || true)
[[ $windows == *no-such-platform* && $windows != *"its windows"* ]] || fail "the windows did not load: $windows"
echo "ok: $(basename "$deb"), Depends: $depends; Recommends: $recommends"
