#!/usr/bin/env bash
# Checks that the README's two commands work on a fresh Debian 12 (bookworm) machine.
#
# Makes a minimal Debian 12 root with debootstrap, copies the checkout's HEAD into it (git
# archive) and runs, as root inside it, exactly the README's commands:
#   ./scripts/test.sh   must end successfully (it installs what is missing, builds, runs the tests);
#   ./scripts/run.sh    must start the stand-in instrument and the console (under a virtual X
#                       server), and the console must still run a while later; the check then
#                       ends it.
#
# Usage (as root): scripts/clean-machine-check.sh [WORK_DIR]        (default /tmp/ds-clean-machine)
# Environment:
#   DS_DEBIAN_MIRROR       the Debian mirror (default http://deb.debian.org/debian)
#   DS_CHECK_KEEP=1        keep the root afterwards (it is removed otherwise)
#   DS_CHECK_CCACHE_DIR    a compiler cache folder of the host to use inside the root (faster, and
#                          changes nothing about which packages the commands install)
#   DS_CHECK_CCACHE_PREFIX a command ccache runs the compiler through inside the root (for
#                          instance a limit on concurrent compiles); DS_CHECK_BIND names further
#                          host folders (space separated) it needs, bound at the same place
#   DS_CHECK_RUN_SECONDS   how long the console must keep running (default 20)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${1:-/tmp/ds-clean-machine}"
root="$work/root"
mirror="${DS_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
run_seconds="${DS_CHECK_RUN_SECONDS:-20}"
log="$work/check.log"

if [ "$(id -u)" -ne 0 ]; then
  echo "Run the check as root: it makes a Debian root and chroots into it." >&2
  exit 2
fi

mounts=()
# Every mount point at or below the root, deepest first. A check that was killed leaves its
# mounts behind (the host's compiler cache among them), so these are looked up in the mount
# table rather than remembered.
mounts_below_root() {
  findmnt -rn -o TARGET | awk -v r="$root" '$0 == r || index($0, r "/") == 1' | sort -r
}
unmount_all() {
  local i m
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
  mounts=()
  # A mount can hide another one below it: a few rounds reach those too.
  for i in 1 2 3 4; do
    [ -n "$(mounts_below_root)" ] || break
    while read -r m; do
      [ -n "$m" ] && umount -l "$m" 2>/dev/null || true
    done < <(mounts_below_root)
  done
}
# Removes the root, but only once nothing is mounted below it: a bound host folder on the same
# file system would otherwise be emptied.
remove_root() {
  unmount_all
  if [ -n "$(mounts_below_root)" ]; then
    echo "Folders are still mounted below $root; it is left as it is:" >&2
    mounts_below_root >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}
cleanup() {
  if [ "${DS_CHECK_KEEP:-}" != "1" ] && [ -d "$root" ]; then
    remove_root || true
  else
    unmount_all
  fi
}
trap cleanup EXIT

bind() {
  mkdir -p "$root$2"
  mount --bind "$1" "$root$2"
  mounts+=("$root$2")
}

step() { echo "== $*" | tee -a "$log"; }

mkdir -p "$work"
: > "$log"
if [ -d "$root" ]; then
  step "Removing the root of an earlier check"
  remove_root
fi

if ! command -v debootstrap >/dev/null; then
  step "Installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >>"$log" 2>&1
fi

step "Making a minimal Debian 12 root in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >>"$log" 2>&1

step "Copying the checkout (HEAD of $repo)"
mkdir -p "$root/opt/desk-suite"
git -C "$repo" archive --format=tar HEAD | tar -x -C "$root/opt/desk-suite"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A machine knows its own name and "localhost" (as the installer writes /etc/hosts), and its
# root folder is a mounted file system.
grep -qs '^127\.0\.0\.1[[:space:]].*\blocalhost\b' "$root/etc/hosts" || printf '127.0.0.1\tlocalhost\n' >>"$root/etc/hosts"
printf '127.0.1.1\t%s\n' "$(hostname)" >>"$root/etc/hosts"
mount --bind "$root" "$root" && mounts+=("$root")

mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount -t sysfs sys "$root/sys" && mounts+=("$root/sys")
bind /dev /dev
bind /dev/pts /dev/pts
mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
env_vars=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb)
if [ -n "${DS_CHECK_CCACHE_DIR:-}" ]; then
  bind "$DS_CHECK_CCACHE_DIR" /var/cache/ccache
  env_vars+=(CCACHE_DIR=/var/cache/ccache)
fi
for folder in ${DS_CHECK_BIND:-}; do
  bind "$folder" "$folder"
done
[ -n "${DS_CHECK_CCACHE_PREFIX:-}" ] && env_vars+=(CCACHE_PREFIX="$DS_CHECK_CCACHE_PREFIX")

in_root() { chroot "$root" /usr/bin/env -i "${env_vars[@]}" /bin/bash -c "cd /opt/desk-suite && $1"; }

step "README: ./scripts/test.sh"
if ! in_root "./scripts/test.sh" >>"$log" 2>&1; then
  echo "FAILED: ./scripts/test.sh on a fresh Debian 12 root (see $log)" >&2
  tail -n 40 "$log" >&2
  exit 1
fi

step "README: ./scripts/run.sh"
# The command keeps running while the console is open: it passes when the stand-in listens and
# the console still runs some seconds later.
run_log="$root/opt/desk-suite/run.log"
setsid chroot "$root" /usr/bin/env -i "${env_vars[@]}" /bin/bash -c \
  "cd /opt/desk-suite && exec ./scripts/run.sh" >"$run_log" 2>&1 &
runner=$!
result=1
for _ in $(seq 1800); do
  if ! kill -0 "$runner" 2>/dev/null; then
    break
  fi
  if grep -q "^Stand-in instrument on 127.0.0.1" "$run_log"; then
    sleep "$run_seconds"
    if kill -0 "$runner" 2>/dev/null && pgrep -s "$runner" -x kClient >/dev/null; then
      result=0
    fi
    break
  fi
  sleep 1
done
kill -TERM -- "-$runner" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
cat "$run_log" >>"$log"

if [ "$result" -ne 0 ]; then
  echo "FAILED: ./scripts/run.sh did not start the stand-in and the console (see $log)" >&2
  tail -n 40 "$run_log" >&2
  exit 1
fi
step "Both README commands work on a fresh Debian 12 root"
