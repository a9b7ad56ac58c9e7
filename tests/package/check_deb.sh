#!/usr/bin/env bash
# Builds the Debian package as the README says (bash tools/chromwick.sh package, in a build
# folder of its own), checks its control data and contents, runs lintian (errors fail, warnings
# are listed), unpacks it into a scratch root and runs the unpacked program: --version, --help
# and a start and quit under Xvfb, once as a copy outside /usr/bin (settings beside it) and,
# where a private mount namespace is possible, once as /usr/bin/chromwick (settings in the
# user's configuration folder). Nothing is installed onto this machine.
#   check_deb.sh <source root> <work folder> <version>
set -euo pipefail

source_root="$1"
mkdir -p "$2"
work="$(cd "$2" && pwd)"
version="$3"
for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags file cpack lintian Xvfb xdotool man; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
source "$source_root/tools/xdisplay.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The package build folder stays between runs (it builds faster the second time); the rest is
# made afresh.
scratch="$(mktemp -d "$work/run.XXXXXX")"
cleanup() {
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "== building the package"
CHROMWICK_PACKAGE_BUILD_DIR="$work/build" bash "$source_root/tools/chromwick.sh" package \
    >"$scratch/build.log" 2>&1 || {
    tail -n 60 "$scratch/build.log"
    echo "FAIL: bash tools/chromwick.sh package failed"
    exit 1
}
arch="$(dpkg --print-architecture)"
deb="$work/build/chromwick_${version}_${arch}.deb"
[ -f "$deb" ] || {
    ls "$work/build"
    echo "FAIL: no $deb"
    exit 1
}

echo "== control data (dpkg-deb -I)"
dpkg-deb -I "$deb" | tee "$scratch/info"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = chromwick ] || fail "Package: '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version: '$(field Version)', expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: '$(field Architecture)'"
[ "$(field Section)" = graphics ] || fail "Section: '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority: '$(field Priority)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer is no 'Name <address>': '$(field Maintainer)'"
description="$(field Description)"
[ "$(head -n 1 <<<"$description")" = "choose and check colours for web pages" ] ||
    fail "Description's first line: '$(head -n 1 <<<"$description")'"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "Description has no long text"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"
# Depends: the linked libraries as dpkg-shlibdeps found them, and what is used without linking.
depends="$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 \
    qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-dejavu-extra; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
grep -q 'libqt6widgets6 (>= ' <<<"$(field Depends)" ||
    fail "Depends has no version for libqt6widgets6: dpkg-shlibdeps did not run"
grep -qw fonts-wine <<<"$(field Recommends)" || fail "Recommends lacks fonts-wine"

echo "== contents (dpkg-deb -c)"
dpkg-deb -c "$deb" | tee "$scratch/contents"
expected=(
    ./usr/bin/chromwick
    ./usr/share/applications/chromwick.desktop
    ./usr/share/icons/hicolor/scalable/apps/chromwick.svg
    ./usr/share/icons/hicolor/48x48/apps/chromwick.png
    ./usr/share/metainfo/org.chromwick.Chromwick.metainfo.xml
    ./usr/share/man/man1/chromwick.1.gz
    ./usr/share/doc/chromwick/copyright
    ./usr/share/doc/chromwick/changelog.gz
)
for file in "${expected[@]}"; do
    awk '{print $6}' "$scratch/contents" | grep -qx -- "$file" || fail "not in the package: $file"
done
# Nothing else but folders, and nothing outside /usr.
unexpected="$(awk '$1 !~ /^d/ {print $6}' "$scratch/contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)"
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
awk '{print $6}' "$scratch/contents" | grep -v -e '^\./$' -e '^\./usr/' &&
    fail "files outside /usr"
awk '$2 != "root/root" {print}' "$scratch/contents" | grep . && fail "files not owned by root"
grep -E '^-rwxr-xr-x .* \./usr/bin/chromwick$' "$scratch/contents" >/dev/null ||
    fail "/usr/bin/chromwick is not -rwxr-xr-x"

echo "== lintian"
# Run as root lintian says so once; that is no finding of the package.
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' |
    tee "$scratch/lintian" || true
if grep -q '^E: ' "$scratch/lintian"; then
    fail "lintian reports errors: $(grep -c '^E: ' "$scratch/lintian")"
fi
echo "lintian: $(grep -c '^E: ' "$scratch/lintian") errors, $(grep -c '^W: ' "$scratch/lintian") warnings"

echo "== unpacked"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
binary="$root/usr/bin/chromwick"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --version)" ||
    fail "--version failed"
[ "$out" = "Chromwick $version" ] || fail "--version printed '$out'"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --help)" ||
    fail "--help failed"
[[ "$out" == "Usage: chromwick"* ]] || fail "--help printed '$out'"
# The packed manual page and metadata read cleanly.
warnings="$(man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/chromwick.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man warns: $warnings"
man -l "$root/usr/share/man/man1/chromwick.1.gz" 2>/dev/null | grep -q 'chromwick2.preview' ||
    fail "the packed manual page does not render"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.chromwick.Chromwick.metainfo.xml" ||
        fail "appstreamcli validate"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/chromwick.desktop" ||
        fail "desktop-file-validate"
fi
# apt would find every dependency (a simulation: nothing is installed).
if command -v apt-get >/dev/null; then
    apt-get -s -q --no-install-recommends install "$deb" >"$scratch/apt" 2>&1 || {
        cat "$scratch/apt"
        fail "apt-get -s install cannot satisfy the dependencies"
    }
fi

echo "== start and quit under Xvfb"
start_xvfb
run() { # run <config folder> <command...>
    local config="$1"
    shift
    mkdir -p "$config"
    (cd "$scratch" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" "$@") &
    local pid=$!
    open_and_quit "$pid"
}
# Outside /usr/bin the copy is a portable one: its settings go beside it.
if run "$scratch/config-portable" "$binary"; then
    [ -f "$root/usr/bin/chromwick2.preview" ] || fail "the unpacked copy wrote no settings beside itself"
    rm -f "$root/usr/bin/chromwick2.preview"
else
    fail "the unpacked program did not start and quit"
fi
# As /usr/bin/chromwick, in a mount namespace of its own where the package's /usr/bin is
# mounted over this machine's: the installed copy, whose settings go to the configuration
# folder although /usr/bin is writable here.
if unshare --mount true 2>/dev/null; then
    namespace=(unshare --mount)
elif unshare --mount --map-root-user true 2>/dev/null; then
    namespace=(unshare --mount --map-root-user)
else
    namespace=()
    echo "no private mount namespace here: the run as /usr/bin/chromwick is left out"
fi
if [ ${#namespace[@]} -gt 0 ]; then
    if run "$scratch/config" "${namespace[@]}" sh -c \
        'mount --bind "$1" /usr/bin && exec /usr/bin/chromwick' sh "$root/usr/bin"; then
        [ -f "$scratch/config/Chromwick/chromwick2.preview" ] ||
            fail "/usr/bin/chromwick wrote no settings into the configuration folder"
        [ ! -e "$root/usr/bin/chromwick2.preview" ] ||
            fail "/usr/bin/chromwick wrote its settings beside itself"
    else
        fail "/usr/bin/chromwick did not start and quit"
    fi
fi
stop_xvfb

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "package $deb passed"
