# The two commands a newcomer needs: `make play` and `make test`. Both install what is
# missing, configure and build first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play autoplay bot-table test build bench deps configure test-sanitize clean fuzz screenshots install package memcheck soak

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/marshwick

# The same, with the player bot at the controls.
autoplay: build
	$(BUILD)/marshwick --autoplay

# How often the bot clears each stage, over ten seeds (headless; a few minutes).
bot-table: build
	scripts/bot-table --binary $(BUILD)/marshwick

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The engine's benchmarks beside their floors on the bare libraries; writes
# $(BUILD)/bench-results.json and prints each ratio against its aim (see docs/performance.md).
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bench/run-all $(BUILD)

# The binary, content, menu entry, icon and manual page under PREFIX (default /usr/local;
# `make install PREFIX=$$HOME/.local` needs no root).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same, in build/ (install it with `sudo apt install ./build/marshwick_*.deb`).
package: build
	cd $(BUILD) && cpack --config CPackConfig.cmake

# The bot plays two hundred stages headless across every stage and seed, then one long run
# from the first scene; no crash, no error line, memory flat.
soak: build
	scripts/soak --binary $(BUILD)/marshwick

# valgrind's memcheck on a short headless run of every shipped scene.
memcheck: build
	@command -v valgrind >/dev/null || scripts/install-deps --memcheck
	scripts/memcheck $(BUILD)/marshwick

# docs/screenshots/: every shipped scene at 1280x720, drawn offscreen, and a stage's moments.
screenshots: build
	scripts/screenshots $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer. Mesa's software
# renderer draws on one thread here (LP_NUM_THREADS=0): the leak checker's tracer, stopping every
# thread at exit, can crash on rasteriser threads that are winding down, and fails a render
# test that passed. A test that fails under the sanitizers is run once more; one that fails
# twice fails the run. The kill and soak tests and the replay of every shipped stage play the
# release build for minutes of game time; under the sanitizers they would take a quarter of an
# hour (the replays alone near four minutes), so they run in `make test` only.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	LP_NUM_THREADS=0 ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS) --repeat until-pass:2 \
		--exclude-regex '^(crash\.|soak\.|e2e\.ReplayStages\.)'

# Every fuzz target under libFuzzer (clang, address and undefined-behaviour sanitizers) for
# FUZZ_SECONDS each: the scene loader (from the shipped content and fuzz/corpus/, with inputs
# up to 256 KB and a mutator that nests and repeats parts thousands of times), the input
# script parser, the command line, and the preference store opened on random bytes. What they
# find goes into tests/ (tests/platform/content/regressions/ for scenes) once fixed.
FUZZ_SECONDS ?= 60
FUZZ_RUN = -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1
fuzz:
	@scripts/install-deps --fuzz
	cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets
	mkdir -p $(BUILD)-fuzz/corpus $(BUILD)-fuzz/corpus-input $(BUILD)-fuzz/corpus-cli $(BUILD)-fuzz/corpus-prefs
	$(BUILD)-fuzz/scene_loader_fuzz $(FUZZ_RUN) -max_len=262144 -dict=fuzz/scene.dict \
		-artifact_prefix=$(BUILD)-fuzz/scene- $(BUILD)-fuzz/corpus fuzz/corpus $(wildcard content/scenes content/templates)
	$(BUILD)-fuzz/input_script_fuzz $(FUZZ_RUN) -artifact_prefix=$(BUILD)-fuzz/input- \
		$(BUILD)-fuzz/corpus-input fuzz/corpus-input
	$(BUILD)-fuzz/command_line_fuzz $(FUZZ_RUN) -artifact_prefix=$(BUILD)-fuzz/cli- \
		$(BUILD)-fuzz/corpus-cli fuzz/corpus-cli
	$(BUILD)-fuzz/pref_store_fuzz $(FUZZ_RUN) -artifact_prefix=$(BUILD)-fuzz/prefs- \
		$(BUILD)-fuzz/corpus-prefs fuzz/corpus-prefs

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz
