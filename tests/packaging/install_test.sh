#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop finds there: the program,
# a valid desktop entry, valid AppStream metainfo with this version, and every icon at its size.
# Usage: install_test.sh BUILD_DIR APP_ID VERSION
set -eu
. "$(dirname "$0")/common.sh"
build=$1 app_id=$2 version=$3

install_into_scratch_prefix "$build"

[ -x "$prefix/bin/lumbrel" ] || fail "bin/lumbrel is not installed or not executable"
[ -x "$prefix/bin/lumbrel-calc" ] || fail "bin/lumbrel-calc is not installed or not executable"
gzip -t "$prefix/share/man/man1/lumbrel-calc.1.gz" || fail "no gzipped lumbrel-calc(1) manual page"

desktop="$prefix/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no desktop entry $app_id.desktop"
# The validator exits 0 on warnings and hints; those are to be fixed too.
report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; fail "desktop-file-validate"; }
[ -z "$report" ] || { echo "$report"; fail "desktop-file-validate has remarks"; }
grep -qx "Exec=lumbrel" "$desktop" || fail "the desktop entry does not start lumbrel"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name icon $app_id"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"
appstreamcli validate --no-net --strict --explain "$metainfo" ||
  fail "appstreamcli validate"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
  fail "metainfo has no release $version with a date"

hicolor="$prefix/share/icons/hicolor"
for size in $ICON_SIZES; do
  icon="$hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "$size $size" ] ||
    fail "the ${size}x${size} icon is $(png_size "$icon")"
done
grep -q "<svg" "$hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"

echo "install: program, desktop entry, metainfo $version and $(echo $ICON_SIZES | wc -w) icons valid"
