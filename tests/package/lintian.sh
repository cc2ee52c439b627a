# Debian's own checks of the package: no error and no warning.
source "$(dirname "$0")/common.sh"
need lintian
deb=$(the_deb "$1")
if ! lintian --fail-on error,warning --info "$deb" >"$work/report" 2>&1; then
    cat "$work/report"
    fail "lintian reports an error or a warning"
fi
cat "$work/report"
