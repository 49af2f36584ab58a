#!/usr/bin/env bash
# Installs what is missing, builds, installs both programs into the run folder, creates the database
# with its reference data when there is none (never overwriting one), and starts Corvane.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
corvane_install_deps

RUN_DIR="${CORVANE_HOME:-$HOME/corvane}"
BUILD_DIR="${CORVANE_BUILD:-build-release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF
cmake --build "$BUILD_DIR" -j"$(nproc)"
cmake --install "$BUILD_DIR" --prefix "$RUN_DIR" >/dev/null

DB="$RUN_DIR/Uninstall/Uninstall.MDB"
if [ ! -e "$DB" ]; then
    mkdir -p "$RUN_DIR/Uninstall"
    "$RUN_DIR/corvane-newdb" "$DB" --db-dir "$RUN_DIR/db"
fi

cd "$RUN_DIR"
exec ./Corvane "$@"
