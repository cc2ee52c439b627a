# The manual page lists the same options, with the same arguments, as `quillbrook --help`, its header names
# the program's version and a date, and man and mandoc read it without a warning.
source "$(dirname "$0")/common.sh"
page=$1

# The tag line of each .TP paragraph in OPTIONS, its roff fonts, quotes and escapes removed.
from_manual() {
    awk '/^\.SH / {options = ($2 == "OPTIONS")} options && tag {print; tag = 0} options && /^\.TP/ {tag = 1}' "$page" |
        sed -e 's/^\.[A-Z]* //' -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/"//g' | tr -s ' ' |
        sed 's/, */\n/g' | sort
}
help_options >"$work/help"
from_manual >"$work/manual"
[[ -s $work/help ]] || fail "no options found in --help"
diff -u --label "quillbrook --help" "$work/help" --label "$page" "$work/manual" || fail "the options differ"

# .TH title section date source manual: the date as YYYY-MM-DD, the source "Quillbrook VERSION".
mapfile -t header < <(sed -n '1s/^\.TH //p' "$page" | xargs printf '%s\n')
version=$("$QUILLBROOK_BINARY" --version | awk '{print $2}')
[[ ${header[3]} == "Quillbrook $version" ]] || fail "the header's source is '${header[3]}', not Quillbrook $version"
[[ ${header[2]} =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "${header[2]}" >/dev/null 2>&1 ||
    fail "the header's date is '${header[2]}'"

need man
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"

need mandoc
lint=$(mandoc -T lint -W style "$page" 2>&1) || fail "mandoc: $lint"
[[ -z $lint ]] || fail "mandoc: $lint"
