#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
# The tests read the exported workbooks back with a real .xlsx reader (openpyxl), and printed PDFs with pdftotext.
corvane_install_deps python3-openpyxl poppler-utils

BUILD_DIR="${CORVANE_TEST_BUILD:-build-test}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=ON
cmake --build "$BUILD_DIR" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)"
