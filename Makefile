# make run   installs what is missing, builds, starts Quonta under Wine
# make test  installs what is missing, builds, runs every test
# make exe   builds build/win32/quonta.exe and build/win64/quonta64.exe
# make dist  writes build/dist/quonta-<version>.zip for Windows users (the same bytes every time)

JOBS ?= $(shell nproc)
HOST := build/host
WIN32 := build/win32
WIN64 := build/win64
WIN32TEST := build/win32-tests
WIN64TEST := build/win64-tests
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
# Each build runs its own jobs; the jobserver of a parallel make is not theirs.
BUILD := MAKEFLAGS= cmake --build

.PHONY: all exe exe32 exe64 host win32 win64 test run fuzz bench dist deps-build deps-test deps-fuzz clean

all: exe

deps-build:
	@scripts/install-deps.sh build
deps-test:
	@scripts/install-deps.sh test
deps-fuzz:
	@scripts/install-deps.sh fuzz

$(WIN32)/CMakeCache.txt:
	cmake -S . -B $(WIN32) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=MinSizeRel -DQUONTA_TESTS=OFF >/dev/null

$(WIN64)/CMakeCache.txt:
	cmake -S . -B $(WIN64) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=MinSizeRel -DQUONTA_TESTS=OFF >/dev/null

$(WIN32TEST)/CMakeCache.txt:
	cmake -S . -B $(WIN32TEST) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686-posix.cmake -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null

$(WIN64TEST)/CMakeCache.txt:
	cmake -S . -B $(WIN64TEST) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-x86_64-posix.cmake -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null

$(HOST)/CMakeCache.txt:
	cmake -S . -B $(HOST) -DCMAKE_BUILD_TYPE=Debug >/dev/null

exe: exe32 exe64

exe32: deps-build $(WIN32)/CMakeCache.txt
	$(BUILD) $(WIN32) --target quonta -j $(JOBS)

exe64: deps-build $(WIN64)/CMakeCache.txt
	$(BUILD) $(WIN64) --target quonta -j $(JOBS)

win32: exe32 $(WIN32TEST)/CMakeCache.txt
	$(BUILD) $(WIN32TEST) -j $(JOBS)

win64: exe64 $(WIN64TEST)/CMakeCache.txt
	$(BUILD) $(WIN64TEST) -j $(JOBS)

host: deps-build $(HOST)/CMakeCache.txt
	$(BUILD) $(HOST) -j $(JOBS)

# The five builds side by side: each has steps that use one processor alone.
test: deps-test
	@$(MAKE) --no-print-directory -j3 host win32 win64
	@scripts/run-tests.sh

run: deps-test exe
	@scripts/run-quonta.sh

fuzz: deps-fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ) -DQUONTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ) -j $(JOBS)
	@scripts/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

bench: deps-test exe
	@scripts/bench.sh

dist: deps-build exe
	@python3 scripts/make-dist.py . build/dist/quonta-$$(sed -n 's/^#define QUONTA_VERSION_TEXT "\(.*\)"/\1/p' src/Version.h).zip

clean:
	rm -rf build
