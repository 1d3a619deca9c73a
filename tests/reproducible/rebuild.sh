#!/bin/sh
# Makes what is published once more from the commit of SOURCE, with the README's commands in a
# clone of its own, and under other conditions than the test command's build: another folder
# (of another length, on a tmpfs where the machine has one to spare: another file system than
# most clones are on), another umask, time zone and locale, and later. OUT receives what the
# two builds made: reference/ the package made from BUILD (the test command's own build folder,
# whose Windows build made SOURCE/dist), and rebuilt/ the clone's package, dist/ and program.
# EPOCH is the SOURCE_DATE_EPOCH that BUILD was configured with.
#
#   rebuild.sh SOURCE BUILD EPOCH OUT
set -eu
source=$1 build=$2 epoch=$3 out=$4
rm -rf "$out"
mkdir -p "$out/reference" "$out/rebuilt"
# A build folder configured at an earlier commit holds that commit's time stamps.
if [ "$(git -C "$source" log -1 --format=%ct)" != "$epoch" ] && [ "${SOURCE_DATE_EPOCH:-}" != "$epoch" ]; then
    echo "$build was configured for the time stamps $epoch, not for the last commit's: run tools/setup test again" >&2
    exit 1
fi

cpack_deb() { (cd "$1" && cpack -G DEB -B "$2" >/dev/null) && rm -rf "$2/_CPack_Packages"; }
cpack_deb "$build" "$out/reference"

shm=/dev/shm
if [ "$(stat -f -c %T "$shm" 2>/dev/null)" = tmpfs ] && [ "$(df -Pk "$shm" | awk 'NR == 2 { print $4 }')" -gt 4000000 ]; then
    work=$(mktemp -d "$shm/zelvika-rebuild.XXXXXX")
else
    work=$(mktemp -d "$out/rebuild.XXXXXX")
fi
trap 'rm -rf "$work"' EXIT
clone=$work/a-folder-of-another-length/zelvika
echo "rebuilding in $clone ($(stat -f -c %T "$work"); the reference: $(stat -f -c %T "$source"))"
umask 002
export TZ=Pacific/Kiritimati LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
git clone -q --no-hardlinks "$source" "$clone"
# What is not committed yet is in the reference build too.
git -C "$source" diff --binary HEAD | git -C "$clone" apply --allow-empty

cd "$clone"
# tools/setup windows, and tools/setup run without starting the program, then cpack.
tools/setup windows
cmake --preset default -DBUILD_TESTING=OFF -DZELVIKA_WINDOWS_BUILD=
cmake --build --preset default
(cd build && cpack -G DEB)
find build -maxdepth 1 -type f \( -name '*.deb' -o -name SHA256SUMS -o -name zelvika \) -exec cp {} "$out/rebuilt/" \;
cp -R dist "$out/rebuilt/dist"
