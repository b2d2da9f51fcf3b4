#!/usr/bin/env bash
# What scripts/install-deps would install on a machine that lacks every package, through its
# dry run, with stand-ins for dpkg-query, apt-get and sudo, so that nothing is installed
# whatever it does: `play` chooses the build's packages alone, no argument adds the tests',
# and the README names each package under the command that installs it.
#   InstallDepsChoice.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() { echo "InstallDepsChoice: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"  # every package is missing
for tool in apt-get sudo; do
  printf '#!/bin/sh\ntouch "%s/installed"\nexit 1\n' "$work" > "$work/bin/$tool"
done
chmod +x "$work/bin/"*
deps() { PATH="$work/bin:$PATH" "$source_dir/scripts/install-deps" "$@"; }

play=$(deps play --dry-run) || fail "install-deps play --dry-run failed"
[ "$play" = "Would install: g++ cmake ninja-build qt6-base-dev" ] || fail "play: $play"
all=$(deps --dry-run) || fail "install-deps --dry-run failed"
[[ $all == "Would install: g++ cmake ninja-build qt6-base-dev "* ]] || fail "all: $all"
status=0
deps tests --dry-run 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument gave status $status"
[ ! -e "$work/installed" ] || fail "a dry run called apt-get or sudo"

# The README's two bullets: scripts/play's names the build's packages, scripts/test's the others.
readme=$source_dir/README.md
play_part=$(sed -n '/^- \*\*`scripts\/play`\*\*/,/^- \*\*`scripts\/test`\*\*/p' "$readme")
test_part=$(sed -n '/^- \*\*`scripts\/test`\*\*/,/^$/p' "$readme")
for package in ${play#Would install: }; do
  grep -qF "\`$package\`" <<<"$play_part" || fail "the README's scripts/play names no $package"
done
for package in ${all#"$play"}; do
  grep -qF "\`$package\`" <<<"$test_part" || fail "the README's scripts/test names no $package"
done
echo "InstallDepsChoice: play installs the build's packages, test adds the tests'; the README names them"
