#!/usr/bin/env bash
# Installs what is missing, builds VORNET and runs every test. The tests start their own MariaDB
# server and their own virtual displays; nothing else needs to run.
#
# Then the libraries without widgets and their tests (ctest label "core") are built once more in
# build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and run there: a memory fault
# or undefined behaviour ends the test with a report. The exit status is that of the worse run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh -DVORNET_WERROR=ON
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=$?

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNET_SANITIZE=ON
cmake --build build-asan --target vornet_core_tests
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --label-regex '^core$' --output-on-failure --parallel "$(nproc)" || status=$?
exit "$status"
