# Makes the package from the existing build, as `make package` does, into a folder of its own.
source "$(dirname "$0")/common.sh"
build=$1 out=$2
need cpack
need dpkg-shlibdeps
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
the_deb "$out"
