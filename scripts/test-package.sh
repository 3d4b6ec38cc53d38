#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), installs it on this machine,
# runs the installed programs, validates the installed desktop entry and
# software-centre entry, removes the package again and checks that nothing of it
# is left under /usr. Needs root (or sudo). It refuses to run where a sumpad
# package is installed already, so that it never replaces or removes a user's
# copy; an installation under /usr/local is not touched, and the programs are
# run by their packaged paths, never through PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300)

fail() {
  echo "package test: $*" >&2
  exit 1
}

package_state() {
  dpkg-query -W -f='${db:Status-Status}' sumpad 2>/dev/null || true
}

state="$(package_state)"
if [ -n "$state" ] && [ "$state" != not-installed ]; then
  fail "a sumpad package is on this machine already ($state); remove it first (apt-get purge sumpad)"
fi

bash scripts/package.sh
deb="$(ls "$PWD"/build-package/sumpad_*.deb)"

work="$(mktemp -d)"
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    "${apt_get[@]}" purge sumpad >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The package's paths, as dpkg lists them (/usr/bin/sumpad), and which of them the
# machine has before: those may stay, every other one must go with the package.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$' | sort >"$work/paths"
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$work/paths" >"$work/present-before"
# What the folders that receive the package's files hold before, so that a file
# that installing or removing makes beside them (a cache, a left-over) is seen.
listing() {
  while read -r path; do
    if [ -d "$path" ]; then
      find "$path" -mindepth 1 -maxdepth 1 -printf "$path/%f\n"
    fi
  done <"$work/present-before" | sort
}
listing >"$work/listing-before"

# Every library and package it depends on must be here: installing it must not
# bring anything else onto the machine.
"${apt_get[@]}" install -s "$deb" | grep '^Inst ' >"$work/would-install" || true
if [ "$(cut -d' ' -f2 "$work/would-install")" != sumpad ]; then
  cat "$work/would-install" >&2
  fail "installing the package would install other packages too"
fi

installed=1
"${apt_get[@]}" install "$deb" >"$work/install.log" || { cat "$work/install.log" >&2; fail "the package does not install"; }
dpkg-query -L sumpad | grep -v '^/\.$' | sort >"$work/listed"
diff -u "$work/paths" "$work/listed" || fail "dpkg lists other files than the package holds"

echo "package test: installed $(dpkg-query -W -f='${Package} ${Version}' sumpad)"

# Both programs say the package's version; the desktop program, without a
# display, ends with its message, after the dynamic linker found every library.
version="$(dpkg-deb -f "$deb" Version)"
for program in sumpad sumpad-script; do
  said="$(/usr/bin/$program --version)" || fail "$program --version exited with $?"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done
if env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/sumpad >"$work/sumpad.out" 2>&1; then
  fail "sumpad without a display exited with 0"
fi
grep -q '^sumpad: cannot open display' "$work/sumpad.out" || { cat "$work/sumpad.out" >&2; fail "sumpad did not run"; }

# The runner: the About box with its version line, closed with Enter; then a
# worksheet run, a figure typed and the worksheet closed with Escape, which
# remembers it. Each records its command line in the Windows directory given.
printf 'dump\nkey Enter\n' | /usr/bin/sumpad-script --windir "$work/windir" about >"$work/dump.json" ||
  fail "sumpad-script about exited with $?"
grep -q '"caption":"About' "$work/dump.json" || { cat "$work/dump.json" >&2; fail "no About box"; }
grep -q "\"Version $version\"" "$work/dump.json" || { cat "$work/dump.json" >&2; fail "no version line"; }
grep -qx 'LastCommand=about' "$work/windir/SUMPAD.INI" || fail "SUMPAD.INI does not record the command line"
printf 'type 1000\nkey Tab\ndump\nkey Escape\n' | /usr/bin/sumpad-script --windir "$work/windir" growth >"$work/dump.json" ||
  fail "sumpad-script growth exited with $?"
grep -q '"template":102' "$work/dump.json" || { cat "$work/dump.json" >&2; fail "no growth worksheet"; }
grep -qx 'LastCommand=growth' "$work/windir/SUMPAD.INI" || fail "SUMPAD.INI does not record the worksheet"
grep -Eq '^OwnersEquity=\$1,?000' "$work/windir/SUMPAD.INI" || { cat "$work/windir/SUMPAD.INI" >&2; fail "the worksheet did not remember the figure"; }

# The manual page opens under both programs' names.
for page in sumpad sumpad-script; do
  man -w "$page" >/dev/null || fail "no manual page $page"
done

desktop-file-validate /usr/share/applications/sumpad.desktop || fail "the desktop entry is not valid"
metainfo="$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/paths")"
appstreamcli validate --no-net "$metainfo" || fail "the software-centre entry is not valid"
grep -q '<launchable type="desktop-id">sumpad.desktop</launchable>' "$metainfo" ||
  fail "the software-centre entry does not launch the desktop entry"

"${apt_get[@]}" purge sumpad >"$work/purge.log" || { cat "$work/purge.log" >&2; fail "the package does not remove"; }
installed=0
[ -z "$(package_state)" ] || [ "$(package_state)" = not-installed ] || fail "dpkg still knows the package"

while read -r path; do
  if { [ -e "$path" ] || [ -L "$path" ]; } && ! grep -qxF "$path" "$work/present-before"; then
    echo "left behind: $path" >&2
    echo "$path"
  fi
done <"$work/paths" >"$work/left"
[ ! -s "$work/left" ] || fail "files of the package are left behind"
while read -r path; do
  [ -e "$path" ] || fail "$path was there before and is gone"
done <"$work/present-before"
listing >"$work/listing-after"
diff -u "$work/listing-before" "$work/listing-after" || fail "the folders of the package hold other files than before"

echo "package test: installed, ran, validated and removed $(basename "$deb"); nothing left under /usr"
