# Shared settings of the build scripts: compiler cache outside the checkout, parallelism.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvor-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Any checkout reuses the cache: paths below the checkout hash relative, the working folder is
# not hashed (the build maps the source folder out of the debug information and __FILE__), and
# units built on a precompiled header are cached too. A miss takes the headers from the
# compiler's dependency list rather than from a second, preprocessing run.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
export CCACHE_DEPEND="${CCACHE_DEPEND:-true}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
# A file's hash is kept by its inode and times: every unit built on a precompiled header (about
# 200 MB) hashes that header, and without the inode cache each of them read it whole again,
# which took most of the time of a cache hit.
export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
JOBS="${JOBS:-$(nproc)}"

# Only the packages need root. Run as root on a checkout that belongs to another user, a build
# script goes on as that user (from the call below setup.sh), so that the build folders and the
# compiler cache stay theirs: usage `as_checkout_owner "$0" "$@"`.
as_checkout_owner() {
    local checkout owner home
    checkout="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    [ "$(id -u)" -eq 0 ] || return 0
    owner="$(stat -c %U "$checkout")"
    [ "$owner" != root ] || return 0
    home="$(getent passwd "$owner" | cut -d: -f6)"
    exec runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" \
        CCACHE_DIR="$home/.cache/dalvor-ccache" bash "$@"
}
