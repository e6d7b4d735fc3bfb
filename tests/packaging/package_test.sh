#!/usr/bin/env bash
# Builds the Debian package of a finished build folder, unpacks it into a temporary
# folder, moves the unpacked tree elsewhere and starts the program from it on the
# offscreen platform as the menu does (--data-folder): it must find its resource module,
# reach its options screen and make its data folder for the user alone.
#
#   tests/packaging/package_test.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$work"/out/*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no .deb"
deb="${debs[0]}"
depends="$(dpkg-deb -f "$deb" Depends)"
[[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on Qt's widgets: '$depends'"

dpkg-deb -x "$deb" "$work/root"
app=org.orvanel.Orvanel
for file in bin/orvanel share/orvanel/Orvanel11.rcc share/orvanel/RusOrva.html \
  share/orvanel/EngOrva.html share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/16x16/apps/$app.png \
  share/icons/hicolor/256x256/apps/$app.png; do
  [ -f "$work/root/usr/$file" ] || fail "the package lacks /usr/$file"
done

# The tree works from wherever it is put.
mv "$work/root/usr" "$work/moved"
mkdir "$work/home" "$work/start"
cd "$work/start"
# A copy of the program running on this machine for this user would be brought to the
# front instead: where it can, the program runs in a network namespace of its own, in
# which the single-copy name is free.
isolate=()
if unshare -n true 2>/dev/null; then
  isolate=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  isolate=(unshare -rn)
fi
status=0
HOME="$work/home" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen \
  ORVANEL_QUIT_AFTER_START=1 timeout 60 "${isolate[@]}" "$work/moved/bin/orvanel" --data-folder \
  >"$work/out.txt" 2>"$work/err.txt" || status=$?
grep -q "^orvanel: started: ready$" "$work/out.txt" ||
  { cat "$work/out.txt" "$work/err.txt" >&2; fail "the program did not reach its options screen (exit status $status)"; }
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -d "$work/home/data/Orvanel" ] || fail "no data folder was made"
mode="$(stat -c %a "$work/home/data/Orvanel")"
[ "$mode" = 700 ] || fail "the data folder has mode $mode, not 700"
[ -z "$(ls -A "$work/start")" ] || fail "the program wrote into the folder it was started from"
echo "package $(basename "$deb"): installed tree moved, options screen reached, data folder 700"
