#!/usr/bin/env bash
# Builds the Debian package, or the Windows zip and installer, twice with the README's commands
# from two copies of the tree, and compares what the two builds make byte for byte. The builds
# differ in all that must not matter: the folder and its length, the time of the build and that
# of the files' checkout, the parallel jobs, the time zone, the umask, and the order in which the
# file system lists a folder's entries (the second copy is on a tmpfs where /dev/shm is one).
# Usage: rebuild_same_bytes.sh SOURCE_DIR package|windows
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require git cmake cpack cmp dpkg-deb unzip
source_dir=$(cd "$1" && pwd)
what=$2
if [ "$what" = windows ]; then
    # The Qt for MinGW is built once by scripts/windows, which the tests do not start.
    [ -f "$source_dir/build/windows/CMakeCache.txt" ] || missing "the Windows build, which scripts/windows makes,"
fi

first=$(mktemp -d)
second_parent=${TMPDIR:-/tmp}
[ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ] && second_parent=/dev/shm
second=$(mktemp -d -p "$second_parent")
trap 'rm -rf "$first" "$second"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# copy_tree DEST: the tree as the developer has it, every file that git tracks or would add.
copy_tree() {
    mkdir -p "$1"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$source_dir/$file" ] && printf '%s\0' "$file"; done |
        tar -C "$source_dir" --null -T - -cf - | tar -C "$1" -xmf -
}

# build COPY JOBS TZ UMASK: the README's commands in COPY; prints the files they make.
build() (
    cd "$1"
    export CMAKE_BUILD_PARALLEL_LEVEL=$2 BOLMIRA_JOBS=$2 TZ=$3
    umask "$4"
    if [ "$what" = package ]; then
        { cmake --preset package && cmake --build --preset package && cpack --preset package; } >build.log 2>&1 ||
            { tail -n 30 build.log; echo "FAIL: the package does not build in $1"; exit 1; } >&2
        ls build/package/bolmira_*.deb
    else
        scripts/windows >build.log 2>&1 ||
            { tail -n 30 build.log; echo "FAIL: the Windows packages do not build in $1"; exit 1; } >&2
        ls build/windows/bolmira-*-windows.zip build/windows/bolmira-*-windows-setup.exe
    fi
)

# What differs inside two packages that differ, as far as their files and listings tell.
explain() {
    local unpacked=$first/unpacked
    rm -rf "$unpacked" && mkdir -p "$unpacked/1" "$unpacked/2"
    case $1 in
        *.deb)
            diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2") || true
            dpkg-deb -R "$1" "$unpacked/1" && dpkg-deb -R "$2" "$unpacked/2" ;;
        *.zip)
            diff <(zipinfo -v "$1" | tail -n +3) <(zipinfo -v "$2" | tail -n +3) | head -n 40 || true
            unzip -q "$1" -d "$unpacked/1" && unzip -q "$2" -d "$unpacked/2" ;;
        *) echo "bytes that differ: $(cmp -l "$1" "$2" 2>/dev/null | wc -l)" ;;
    esac
    diff -r "$unpacked/1" "$unpacked/2" || true
}

copy_tree "$first/bolmira"
copy_tree "$second/a-longer-folder/bolmira"
# The second checkout is older, as a clone made another day is.
find "$second/a-longer-folder/bolmira" -exec touch -h -d 2001-02-03T04:05:06 {} +

build "$first/bolmira" 4 UTC 022 >"$first/made"
build "$second/a-longer-folder/bolmira" 2 America/Los_Angeles 002 >/dev/null
mapfile -t made_first <"$first/made"
[ ${#made_first[@]} -gt 0 ] || fail "the first build made no package"

status=0
for made in "${made_first[@]}"; do
    other=$second/a-longer-folder/bolmira/$made
    [ -f "$other" ] || fail "the second build made no $made"
    if cmp -s "$first/bolmira/$made" "$other"; then
        echo "same bytes: $made $(sha256sum <"$other" | cut -d' ' -f1)"
    else
        echo "FAIL: $made differs between the two builds"
        explain "$first/bolmira/$made" "$other"
        status=1
    fi
done
exit $status
