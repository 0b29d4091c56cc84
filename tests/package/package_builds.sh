#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of this build, as a distribution would check it: cpack builds it, its
# control fields and dependencies are the ones the program needs at run time, lintian finds no
# error, the desktop entry and the AppStream metainfo are valid and agree with the package, and
# every icon size is there at its size. Leaves the package in <output folder> for
# package_installs_and_starts.sh.
# Usage: package_builds.sh <build folder> <cpack> <output folder> <version> <home page> <app id>
set -euo pipefail
build_dir=$1 cpack=$2 out=$3 version=$4 homepage=$5 app_id=$6
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$out"
mkdir -p "$out"
# cpack's own folder for the staged tree is given apart from the build's, so that a package made
# by hand in the build folder at the same time does not mix with this one.
if ! "$cpack" -G DEB -B "$out" --config "$build_dir/CPackConfig.cmake" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    fail "cpack could not build the package"
fi
deb=$out/lexi-bloc_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$out"; fail "no package named $(basename "$deb")"; }
dpkg-deb -I "$deb"

# Control fields.
while IFS='|' read -r name expected; do
    actual=$(dpkg-deb -f "$deb" "$name")
    [ "$actual" = "$expected" ] || fail "$name is '$actual', not '$expected'"
done <<EOF
Package|lexi-bloc
Version|$version
Architecture|$(dpkg --print-architecture)
Section|education
Priority|optional
Homepage|$homepage
EOF
description=$(dpkg-deb -f "$deb" Description)
for text in "Lexi-Bloc helps French-speaking children" "Lexi-Bloc aide les enfants francophones"; do
    [[ $description == *"$text"* ]] || fail "the description lacks '$text'"
done

# Dependencies: those the program loads by name (data, fonts, Qt plugins), and those that only
# dpkg-shlibdeps finds in the binaries, with the version it reads from the libraries: without
# them the package would install on a system where the program cannot start.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in espeak-ng-data fonts-liberation fonts-comic-neue fonts-sil-andika fonts-opendyslexic \
    qt6-qpa-plugins qt6-image-formats-plugins; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
    libqt6printsupport6 libqt6network6 libespeak-ng1; do
    [[ ", $depends," == *", $package ("[\>=]* ]] || fail "Depends lacks $package (>= version)"
done

# lintian: any error fails; warnings and notes are shown for the reader of the log.
lintian_status=0
lintian --display-info "$deb" >"$out/lintian.log" 2>&1 || lintian_status=$?
cat "$out/lintian.log"
if grep -q '^E:' "$out/lintian.log" || [ "$lintian_status" -ne 0 ]; then
    fail "lintian reports errors (exit status $lintian_status)"
fi

# The installed files, unpacked as dpkg would lay them out.
root=$out/root
dpkg -x "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for path in usr/bin/lexi-bloc usr/bin/lexi-bloc-syllabes usr/lib/lexi-bloc/Lexi-Bloc \
    usr/lib/lexi-bloc/vocalsetup; do
    [ -x "$root/$path" ] || fail "$path is not installed as a program"
done
for path in usr/lib/lexi-bloc/Documentation-Lexi-Bloc.pdf usr/lib/lexi-bloc/lexi-bloc.png \
    usr/share/doc/lexi-bloc/copyright usr/share/doc/lexi-bloc/changelog.gz \
    usr/share/man/man1/lexi-bloc.1.gz usr/share/man/man1/lexi-bloc-syllabes.1.gz \
    "${desktop#"$root"/}" "${metainfo#"$root"/}"; do
    [ -s "$root/$path" ] || fail "$path is not installed"
done
for folder in resb sons Puzzles Liste-de-mots; do
    [ -n "$(ls -A "$root/usr/lib/lexi-bloc/$folder" 2>/dev/null)" ] \
        || fail "usr/lib/lexi-bloc/$folder is missing or empty"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/lexi-bloc.png
    [[ $(file -b "$icon" 2>&1) == "PNG image data, $size x $size,"* ]] \
        || fail "icon ${size}x${size}: $(file -b "$icon" 2>&1)"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $(basename "$desktop")"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
# The menu entry, the metainfo and the package must name the same command, icon and home page,
# or software centres show an entry that starts nothing or links elsewhere.
grep -qx 'Exec=lexi-bloc' "$desktop" || fail "the desktop entry does not start lexi-bloc"
grep -qx 'Icon=lexi-bloc' "$desktop" || fail "the desktop entry does not name the lexi-bloc icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<binary>lexi-bloc</binary>" "$metainfo" || fail "the metainfo does not provide lexi-bloc"
grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" \
    || fail "the metainfo's home page is not the package's"
grep -q "<release version=\"$version\"" "$metainfo" \
    || fail "the metainfo does not list release $version"
# The staged and unpacked trees are only of use to look into a failure.
rm -rf "$root" "$out/_CPack_Packages"
echo "package $(basename "$deb") builds, installs its files and passes lintian and the validators"
