#!/usr/bin/env bash
# Installs what is missing, builds VORNET with warnings as errors and runs every test. The tests
# start their own MariaDB server and their own virtual displays; nothing else needs to run.
#
# Then everything is built once more in build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the whole suite runs there again: a memory fault, a leak or
# undefined behaviour ends the test with a report. Only the leak that libdbus keeps to the end of
# the process is suppressed (tests/support/lsan.supp). The exit status is that of the worse run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh -DVORNET_WERROR=ON
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=$?

# The instrumented build is not held to -Werror: under the sanitizers GCC's flow analysis warns
# about reads it cannot see are bounded (-Warray-bounds), which the plain build checks already.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNET_SANITIZE=ON -DVORNET_WERROR=OFF
cmake --build build-asan --parallel
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" || status=$?
exit "$status"
