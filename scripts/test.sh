#!/usr/bin/env bash
# Installs what is missing, builds VORNET and runs every test. The tests start their own MariaDB
# server and their own virtual displays; nothing else needs to run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
