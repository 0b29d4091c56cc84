#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a Debian developer builds and checks them: dpkg-buildpackage on a copy
# of the source tree, whose build dependencies are those debian/control names; the program, its
# architecture-independent data and its debug symbols as three packages; fields and files where
# Debian puts them; lintian pedantic with every tag shown; the desktop entry and the AppStream
# metainfo valid and agreeing with the packages. Leaves the packages in <output folder> for
# package_installs_and_starts.sh.
# Usage: package_builds.sh <source folder> <output folder> <version> <release date> <home page>
#        <app id>
set -euo pipefail
source_dir=$1 out=$2 version=$3 release_date=$4 homepage=$5 app_id=$6
fail() { echo "FAIL: $*"; exit 1; }
[ -n "$out" ] && [ -n "$source_dir" ] || fail "no output or source folder given"

for tool in dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/test.sh installs the packages it needs)"
        exit 77
    fi
done

rm -rf "$out"
tree=$out/lexi-bloc
mkdir -p "$tree"
# dpkg-buildpackage builds inside the tree it is given and writes beside it: a copy of what the
# checkout holds (without its build folders) keeps both out of the developer's source tree. An
# unpacked release has no git: all of it but the build folders.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
        | tar --null -T - -cf -) | tar -C "$tree" -xf -
else
    tar -C "$source_dir" --exclude='./build' --exclude='./build-*' --exclude='./obj-*' -cf - . \
        | tar -C "$tree" -xf -
fi

(cd "$tree" && dpkg-checkbuilddeps) || fail "the build dependencies above are missing"
# The project's tests are the suite's own, run apart; a compiler cache, where the machine has
# one, makes this second build of the same sources quick. Four jobs at most: the suite's other
# tests run meanwhile.
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
launcher=()
if command -v ccache >/dev/null; then
    launcher=(CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
started=$SECONDS
if ! (cd "$tree" && env "${launcher[@]}" DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
    dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log"
    fail "dpkg-buildpackage failed (whole log: $out/build.log)"
fi
echo "dpkg-buildpackage took $((SECONDS - started)) s"
# debian/ overrides lintian's guess that the programs lack fortified functions: it holds only
# while every file is compiled optimised with fortify on, as the build log shows.
compiles=$(grep -E ' -o [^ ]+\.o -c ' "$out/build.log" || true)
[ -n "$compiles" ] || fail "no compiler command in the build log"
unfortified=$({ grep -v -- '-D_FORTIFY_SOURCE=2' <<<"$compiles"; grep -v -- ' -O2 ' <<<"$compiles"; } \
    || true)
[ -z "$unfortified" ] || fail "compiled without -O2 -D_FORTIFY_SOURCE=2: $(head -c 600 <<<"$unfortified")"

arch=$(dpkg --print-architecture)
program=$out/lexi-bloc_${version}_$arch.deb
data=$out/lexi-bloc-data_${version}_all.deb
symbols=$out/lexi-bloc-dbgsym_${version}_$arch.deb
changes=$out/lexi-bloc_${version}_$arch.changes
for file in "$program" "$data" "$symbols" "$changes"; do
    [ -f "$file" ] || { ls "$out"; fail "no $(basename "$file")"; }
done

# The release is told by the changelog and by the build files; they must not drift apart.
changelog_version=$(cd "$tree" && dpkg-parsechangelog -S Version)
changelog_date=$(date -u -d "$(cd "$tree" && dpkg-parsechangelog -S Date)" +%F)
[ "$changelog_version" = "$version" ] \
    || fail "debian/changelog is at $changelog_version, the build at $version"
[ "$changelog_date" = "$release_date" ] \
    || fail "debian/changelog dates the release $changelog_date, the build $release_date"

# Control fields: "package|field|value" lines.
while IFS='|' read -r deb name expected; do
    actual=$(dpkg-deb -f "$out/$deb" "$name")
    [ "$actual" = "$expected" ] || fail "$deb: $name is '$actual', not '$expected'"
done <<FIELDS
$(basename "$program")|Package|lexi-bloc
$(basename "$program")|Version|$version
$(basename "$program")|Architecture|$arch
$(basename "$program")|Section|education
$(basename "$program")|Priority|optional
$(basename "$program")|Homepage|$homepage
$(basename "$data")|Package|lexi-bloc-data
$(basename "$data")|Architecture|all
$(basename "$data")|Multi-Arch|foreign
$(basename "$symbols")|Package|lexi-bloc-dbgsym
FIELDS
description=$(dpkg-deb -f "$program" Description)
for text in "Lexi-Bloc helps French-speaking children" "Lexi-Bloc aide les enfants francophones"; do
    [[ $description == *"$text"* ]] || fail "the description lacks '$text'"
done

# Dependencies: the data of the same version, those the program loads by name (voice data,
# fonts, Qt plugins), and those that only dpkg-shlibdeps finds in the binaries, with the version
# it reads from the libraries: without them the package would install where the program cannot
# start.
depends=$(dpkg-deb -f "$program" Depends)
echo "Depends: $depends"
[[ ", $depends," == *", lexi-bloc-data (= $version),"* ]] \
    || fail "Depends lacks lexi-bloc-data (= $version)"
for package in espeak-ng-data fonts-liberation fonts-comic-neue fonts-sil-andika fonts-opendyslexic \
    qt6-qpa-plugins qt6-image-formats-plugins; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
    libqt6printsupport6 libqt6network6 libespeak-ng1; do
    [[ ", $depends," == *", $package ("[\>=]* ]] || fail "Depends lacks $package (>= version)"
done

# lintian at its most talkative: any tag that debian/ does not override (with the reason beside
# it) fails, whatever its level.
lintian_status=0
lintian --pedantic --display-info "$changes" >"$out/lintian.log" 2>&1 || lintian_status=$?
cat "$out/lintian.log"
if grep -q '^[EWIPX]:' "$out/lintian.log" || [ "$lintian_status" -ne 0 ]; then
    fail "lintian reports the tags above (exit status $lintian_status)"
fi

# The installed files, unpacked as dpkg lays them out.
root=$out/root
for deb in "$program" "$data"; do
    dpkg -x "$deb" "$root"
done
programs=$(cd "$root" && echo usr/lib/*/lexi-bloc)
for path in usr/bin/lexi-bloc usr/bin/lexi-bloc-syllabes "$programs/Lexi-Bloc" \
    "$programs/vocalsetup"; do
    [ -x "$root/$path" ] || fail "$path is not installed as a program"
done
# The architecture's folder holds the programs alone; what every architecture shares is in the
# data package, all of it under /usr/share.
[ "$(ls "$root/$programs" | tr '\n' ' ')" = "Lexi-Bloc vocalsetup " ] \
    || fail "$programs holds more than the programs: $(ls "$root/$programs")"
outside=$(dpkg-deb -c "$data" | awk '{print $6}' | grep -v '^\./$\|^\./usr/$\|^\./usr/share/' || true)
[ -z "$outside" ] || fail "lexi-bloc-data installs outside /usr/share: $outside"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for path in usr/share/lexi-bloc/lexi-bloc.png usr/share/doc/lexi-bloc/Documentation-Lexi-Bloc.pdf \
    usr/share/doc/lexi-bloc/copyright usr/share/doc/lexi-bloc/changelog.gz \
    usr/share/doc/lexi-bloc-data/copyright usr/share/man/man1/lexi-bloc.1.gz \
    usr/share/man/fr/man1/lexi-bloc.1.gz usr/share/man/man1/lexi-bloc-syllabes.1.gz \
    "${desktop#"$root"/}" "${metainfo#"$root"/}"; do
    [ -s "$root/$path" ] || fail "$path is not installed"
done
for folder in resb sons Puzzles Liste-de-mots; do
    [ -n "$(ls -A "$root/usr/share/lexi-bloc/$folder" 2>/dev/null)" ] \
        || fail "usr/share/lexi-bloc/$folder is missing or empty"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/lexi-bloc.png
    [[ $(file -b "$icon" 2>&1) == "PNG image data, $size x $size,"* ]] \
        || fail "icon ${size}x${size}: $(file -b "$icon" 2>&1)"
done
# The French manual page is a translation: as many sections as the English one.
sections() { zcat "$1" | grep -c '^\.SH '; }
[ "$(sections "$root/usr/share/man/fr/man1/lexi-bloc.1.gz")" = \
    "$(sections "$root/usr/share/man/man1/lexi-bloc.1.gz")" ] \
    || fail "the French manual page has not the English one's sections"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $(basename "$desktop")"
appstreamcli validate --no-net --pedantic "$metainfo" \
    || fail "appstreamcli rejects $(basename "$metainfo")"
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
# The build tree and the unpacked files are only of use to look into a failure.
rm -rf "${root:?}" "${tree:?}"
echo "the packages of lexi-bloc $version build, hold their files where Debian wants them and pass lintian and the validators"
