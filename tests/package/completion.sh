# What bash completes on the quillbrook command line: options, PDF files after --export, pattern names
# after --pattern.
source "$(dirname "$0")/common.sh"
completion=$1
[[ -f /usr/share/bash-completion/bash_completion ]] || { echo "skipped: bash-completion is not installed"; exit 77; }
export PATH="$(dirname "$QUILLBROOK_BINARY"):$PATH"
source /usr/share/bash-completion/bash_completion
source "$completion"

# What Tab offers after the words given (the last one is the word being typed), sorted on one line.
offers() {
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _quillbrook quillbrook "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}
expect() {
    local want=$1; shift
    local got; got=$(offers "$@")
    [[ $got == "$want" ]] || fail "after '$*': offered '$got', expected '$want'"
}

cd "$work" && mkdir folder && touch sheets.pdf notes.txt
options=$(help_options | grep -o -- '^--[a-z-]*' | paste -sd ' ')
expect "$options" quillbrook -
expect "--export" quillbrook --exp
expect "folder sheets.pdf" quillbrook --export ''
expect "" quillbrook --sheets ''
expect "two-lines" quillbrook --pattern t
expect "corners edge full full-house line one-line two-lines x" quillbrook --pattern ''
# The port after --phones may be left out: an option then comes next.
expect "" quillbrook --caller --phones ''
expect "--phones" quillbrook --caller --pho
expect "--game" quillbrook --caller --phones --ga
