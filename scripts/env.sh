# Shared settings of the build scripts: compiler cache outside the checkout, parallelism.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvor-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
JOBS="${JOBS:-$(nproc)}"
