# Shared settings of the build scripts: compiler cache outside the checkout, parallelism.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvor-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths below the checkout hash relative, so a second checkout reuses the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
JOBS="${JOBS:-$(nproc)}"
