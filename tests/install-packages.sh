#!/usr/bin/env bash
# Runs tools/install-packages in a scratch copy, on a small list of its own,
# with stand-ins for id, dpkg-query, sudo and apt-get on a PATH that has no
# other commands: as root and not, with sudo and without, with packages
# missing and none, on the build's list and the check's. The stand-ins log
# every call of apt-get, so that each case sees exactly what would have been
# installed, and how.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "install-packages test: $*" >&2
  exit 1
}

copy=$scratch/project
mkdir -p "$copy/tools" "$copy/tests"
cp tools/install-packages "$copy/tools/"
cat >"$copy/tests/debian-packages" <<'EOF'
# what needs it
cmake        build
# a comment that says build
lint-tool    check
libfoo-dev   build   # after a package
EOF

bin=$scratch/bin
mkdir -p "$bin"
for tool in bash dirname env; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
# FAKE_UID is the user's id; FAKE_INSTALLED the packages already there.
cat >"$bin/id" <<'EOF'
#!/usr/bin/env bash
echo "$FAKE_UID"
EOF
cat >"$bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
for package in $FAKE_INSTALLED; do
  [[ $package == "${!#}" ]] && printf 'install ok installed' && exit 0
done
echo "dpkg-query: no packages found matching ${!#}" >&2
exit 1
EOF
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "${SUDO_MARK:-}apt-get $*" >>"$FAKE_LOG"
EOF
cat >"$bin/sudo" <<'EOF'
#!/usr/bin/env bash
SUDO_MARK='sudo ' exec "$@"
EOF
chmod +x "$bin"/*

# Runs the copy's tools/install-packages LIST as user FAKE_UID with
# FAKE_INSTALLED and the given PATH; sets status, err and log.
run() {
  local path=$1 list=$2
  : >"$scratch/log"
  status=0
  env -i PATH="$path" FAKE_UID="$FAKE_UID" FAKE_INSTALLED="$FAKE_INSTALLED" \
    FAKE_LOG="$scratch/log" "$copy/tools/install-packages" "$list" \
    >"$scratch/out" 2>"$scratch/err" || status=$?
  err=$(<"$scratch/err")
  log=$(<"$scratch/log")
}
expect() {
  local case=$1 want_status=$2 want_log=$3
  [[ $status == "$want_status" ]] ||
    fail "$case: exit status $status, not $want_status: $err"
  [[ $log == "$want_log" ]] ||
    fail "$case: apt-get ran as"$'\n'"$log"$'\n'"not as"$'\n'"$want_log"
}
install_line='install -y --no-install-recommends'

# As root: apt-get itself, for the missing packages of the list alone.
FAKE_UID=0 FAKE_INSTALLED=cmake
run "$bin" build
expect "root, build" 0 "apt-get update"$'\n'"apt-get $install_line libfoo-dev"
run "$bin" check
expect "root, check" 0 \
  "apt-get update"$'\n'"apt-get $install_line lint-tool libfoo-dev"
# Nothing missing: not even apt-get update.
FAKE_INSTALLED="cmake libfoo-dev"
run "$bin" build
expect "root, nothing missing" 0 ""

# Not root: through sudo; without sudo the missing packages are named, with
# the command that installs them, and nothing runs.
FAKE_UID=1000 FAKE_INSTALLED=''
run "$bin" build
expect "sudo" 0 "sudo apt-get update"$'\n'"sudo apt-get $install_line cmake libfoo-dev"
no_sudo=$scratch/no-sudo
mkdir "$no_sudo"
for tool in "$bin"/*; do
  [[ $tool == */sudo ]] || ln -s "$tool" "$no_sudo/"
done
run "$no_sudo" check
expect "no sudo" 1 ""
[[ $err == *"missing Debian packages: cmake lint-tool libfoo-dev"* &&
  $err == *"apt-get update && apt-get install cmake lint-tool libfoo-dev"* ]] ||
  fail "no sudo: the message does not name the packages and the command: $err"

# A line that says neither build nor check is refused, with its place.
echo "libbar-dev" >>"$copy/tests/debian-packages"
run "$bin" check
expect "unmarked line" 2 ""
[[ $err == *"tests/debian-packages:6: libbar-dev"* ]] ||
  fail "unmarked line: not named by its place: $err"

echo "install-packages test: passed"
