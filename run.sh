#!/usr/bin/env bash
# Installs what is missing, builds, installs both programs into the run folder, creates the database
# with its reference data when there is none (never overwriting one), and starts Corvane.
set -euo pipefail
cd "$(dirname "$0")"
PROJECT_DIR=$(pwd -P)

# The run folder holds the user's database, so it must never be this checkout or a folder inside it,
# where a rebuild, a `git clean` or a fresh clone could take the data along.
inside_checkout() {
    case "$(realpath -m "$1")/" in
        "$PROJECT_DIR"/*) return 0 ;;
        *) return 1 ;;
    esac
}
if [ -n "${CORVANE_HOME:-}" ]; then
    RUN_DIR="$CORVANE_HOME"
else
    RUN_DIR="$HOME/corvane"
    if inside_checkout "$RUN_DIR"; then
        RUN_DIR="$HOME/corvane-run"
        echo "run.sh: $HOME/corvane is this checkout; the programs and the database go to $RUN_DIR instead" \
             "(set CORVANE_HOME to choose another folder)."
    fi
fi
if inside_checkout "$RUN_DIR"; then
    echo "run.sh: the run folder $RUN_DIR is inside this checkout ($PROJECT_DIR)." >&2
    echo "run.sh: the database must live outside the project's folder; set CORVANE_HOME to another folder." >&2
    exit 1
fi
# An earlier run may have left a database in the checkout: never start the default folder with an empty one
# while the user's data sits there.
if [ -z "${CORVANE_HOME:-}" ] && [ -e "$PROJECT_DIR/Uninstall/Uninstall.MDB" ] &&
   [ ! -e "$RUN_DIR/Uninstall/Uninstall.MDB" ]; then
    echo "run.sh: a database from an earlier run is in $PROJECT_DIR/Uninstall, inside this checkout." >&2
    echo "run.sh: move it to the run folder first, then start again:" >&2
    echo "    mkdir -p \"$RUN_DIR\" && mv \"$PROJECT_DIR/Uninstall\" \"$RUN_DIR/\"" >&2
    exit 1
fi

. scripts/deps.sh
corvane_install_deps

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
