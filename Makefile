# The two set-up commands. Both install what the build needs (only what is missing),
# configure and build; `run` then starts jelt (with sample music when no music directory
# is stored yet), `test` runs the whole suite twice: once built with g++, plain, and once
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, so that both
# compilers build the code on every run; and then builds for Windows (`windows` below) and
# runs the Windows tests under Wine, headless. `run` keeps the build quiet: one line a step,
# which moves with the build's progress, and the build's whole output only when it fails
# (tools/quietly.sh).
#
# `run` builds jelt alone: it installs only what jelt needs, and a build directory that it
# makes leaves out the tests and the benchmarks (JELT_TESTS=OFF), which need more; one that
# `test` made keeps them, and `run` builds only jelt in it. `test` asks for them.
#
# `windows` builds for 32-bit Windows with MinGW-w64 (cmake/mingw-i686.cmake) in
# build-windows: the modules that Windows can build (src/CMakeLists.txt names them), after
# installing the compilers, GoogleTest's sources and Wine when they are missing; the first
# build also builds libmpg123 from Debian's source package (tools/build-mpg123-mingw.sh).
# tools/run-windows-tests.sh then runs its tests under Wine, headless.
#
# `parity` runs the scenarios of tests/scenarios under Wine (tools/parity.sh): the client, AIM
# and jelt.exe as processes of their own on Windows' window system, on the real clock, each
# scenario's output held to its golden file. It takes about as long as the scenarios' waits
# add up to, some twenty minutes.
#
# `fuzz` builds the fuzz targets with clang for libFuzzer (in build-fuzz) and runs each for
# FUZZ_SECONDS seconds (`make fuzz FUZZ_SECONDS=600` for longer), see tools/fuzz.sh.

JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: run test fuzz windows parity screenshots

# A build directory that exists keeps what it was configured with.
RUN_CONFIG := $(if $(wildcard build/CMakeCache.txt),,-DJELT_TESTS=OFF)

run:
	@tools/install-deps.sh run
	@tools/quietly.sh "configuring" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(RUN_CONFIG)
	@tools/quietly.sh "building jelt" cmake --build build -j$(JOBS) --target jelt
	@tools/make-sample-music.sh build/apps/jelt
	@build/apps/jelt/jelt

test:
	@tools/install-deps.sh
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJELT_TESTS=ON
	cmake --build build -j$(JOBS)
	ctest --test-dir build --output-on-failure -j$(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DJELT_SANITIZE=ON -DJELT_TESTS=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-asan -j$(JOBS)
	ctest --test-dir build-asan --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory windows
	tools/run-windows-tests.sh build-windows

fuzz:
	@tools/install-deps.sh
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJELT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j$(JOBS) --target fuzz_targets
	tools/fuzz.sh build-fuzz $(FUZZ_SECONDS)

windows:
	@tools/install-windows-deps.sh
	cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
	cmake --build build-windows -j$(JOBS)

parity: windows
	tools/parity.sh build-windows

# The pictures of the program's windows and menus in docs/screens/, which the README shows:
# the program under Wine on a virtual X server beside the client (tools/make-screenshots.sh).
screenshots: windows
	tools/make-screenshots.sh build-windows
