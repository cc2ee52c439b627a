# The manual page lists the same options, with the same arguments, as `quillbrook --help`, and man renders
# it without a warning.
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

need man
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"
