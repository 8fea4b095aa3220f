# make run   - installs what is missing, builds, starts the game
# make test  - installs what is missing, builds, runs every test (also under the sanitizers)
# make install [PREFIX=/usr/local] [DESTDIR=...] - the program, its launcher entry, icons and manual
# make deb    - a Debian package hanafuda_VERSION_ARCH.deb in this folder
# make fuzz [FUZZ_SECONDS=N] - builds the fuzz targets with clang and runs each N seconds
# make soak [N=...] - N seeded whole matches under the sanitizers, held to the game's invariants
# make format - lays out the C++ sources with clang-format (scripts/format)
# make kill-loop [KILLS=...] - SIGKILLs at random moments of the exit write, writable and read-only folder,
#                               and of a match's last month, ceremony and records write
# make strength [N=...] - N paired seeded matches per game: a character at 標準, then at 強い
# make po    - extracts every text of the sources into po/hanafuda.pot and merges it into each po/*.po
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
N ?= 200
PREFIX ?= /usr/local
KILLS ?= 200

.PHONY: po all setup build build-asan build-soak run test test-release test-asan test-fuzz test-soak test-kill fuzz soak kill-loop strength bench format install deb clean

all: build

setup:
	@./scripts/setup

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build -j $(JOBS)

build-asan: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHANAFUDA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	./build/hanafuda

test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# CI's share of the fuzzing and the soak: a few seconds a target, a few dozen matches.
test-fuzz: setup
	sh fuzz/run.sh 5

test-soak: build-soak
	python3 scripts/soak.py build-soak/hanafuda-script 36 --jobs $(JOBS) --timeout 600

# A few dozen kills of the exit write in each folder kind, and of a match's end (half a minute).
test-kill: build
	python3 scripts/kill_loop.py build/hanafuda-script --kills 24 --megabytes 6 --jobs 4
	python3 scripts/kill_loop.py build/hanafuda-script --match-end --kills 40 --jobs 4

test: test-release test-asan test-fuzz test-soak test-kill

fuzz: setup
	sh fuzz/run.sh $(FUZZ_SECONDS)

# The runner alone, optimised, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-soak: setup
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANAFUDA_SANITIZE=ON -DHANAFUDA_TESTS=OFF
	cmake --build build-soak -j $(JOBS) --target hanafuda-script

soak: build-soak
	python3 scripts/soak.py build-soak/hanafuda-script $(N) --jobs $(JOBS)

format:
	./scripts/format

kill-loop: build
	python3 scripts/kill_loop.py build/hanafuda-script --kills $(KILLS) --megabytes 20 --jobs 4
	python3 scripts/kill_loop.py build/hanafuda-script --match-end --kills $(KILLS) --jobs 4

# The runner, optimised, on every core.
strength: build
	python3 scripts/strength.py build/hanafuda-script $(N) --jobs $(JOBS)
	KOIKOI_MATCHES=$(N) ./build/bench_strong_choice --benchmark_filter=Koikoi

bench: build
	@for b in build/bench_*; do [ -x "$$b" ] && "$$b"; done

install: build
	DESTDIR="$(DESTDIR)" cmake --install build

# A build of its own for /usr, without the tests.
deb: setup
	cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DHANAFUDA_TESTS=OFF -DHANAFUDA_COMMAND_DIR=games
	cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack

clean:
	rm -rf build build-asan build-deb build-soak build-fuzz

# Every text marked Tr("...") or N_("...") in the game's sources, into the template, and the
# template merged into each language's catalogue (a new language: copy the template to po/LANG.po).
po:
	python3 po/extract.py po/hanafuda.pot
	@for po in po/*.po; do [ -f "$$po" ] && msgmerge --quiet --update --backup=none --add-location=file "$$po" po/hanafuda.pot; done; true
