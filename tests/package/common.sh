# Shared by the package tests: stop with a message, skip when a tool is missing, a temporary folder.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "skipped: $1 is not installed"; exit 77; }; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The one package the build test left in the folder given.
the_deb() {
    local debs=("$1"/quillbrook_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package in $1, found: ${debs[*]}"
    echo "${debs[0]}"
}

# The options `quillbrook --help` lists, one spelling a line with its argument: "--export FILE.pdf".
help_options() {
    "$QUILLBROOK_BINARY" --help | sed -n 's/^ \{1,\}\(-[^ ].*\)$/\1/p' | sed -e 's/  .*//' -e 's/, */\n/g' | sort
}
