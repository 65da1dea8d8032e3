#!/usr/bin/env bash
# Installs what is missing, builds Tarvik and runs every test; then builds
# the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them again, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs="$(nproc)"
# Each test sets its own platform and environment (tests/CMakeLists.txt), so
# ctest run by hand from a desktop shell behaves the same as here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The sanitizer build, with assertions on. -O0: with the undefined-behaviour checks, optimising
# the catalogue's long loader functions takes minutes each (-O1: 90 s per
# file, -O0: 7 s), far more than the tests gain in speed; line tables keep
# the reports readable, and it has no benchmark. Every report stops the
# program with a failure, leaks included (the picture tool run at build time
# is checked too). Qt reports no leaks at exit here; should a Qt version
# start to, name them in tests/lsan.supp rather than turn leak detection off.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DTARVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
      "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
