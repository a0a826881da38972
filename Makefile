# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
WEB_BUILD ?= build-web
WEB_PORT ?= 8018
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps configure build run display test bench-startup bench-memory bench-hint bench-play bench-zoom clean \
	install package web web-run bench-web screenshots

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DQUIB_WEB_BUILD=$(abspath $(WEB_BUILD)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# `make run` builds only the game. A build tree once configured is not configured again
# here: its own build configures again when a CMakeLists.txt has changed.
run: display deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target quib -- --no-print-directory
	@$(BUILD)/src/quib

$(BUILD)/CMakeCache.txt:
	@echo "configuring $(BUILD)/"
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

# The game is a desktop window: without an X11 or Wayland display Qt can only abort. A Qt
# platform that needs none (QT_QPA_PLATFORM=offscreen, say) is left to the person who set it.
needs-display = $(if $(filter-out xcb% wayland%,$(QT_QPA_PLATFORM)),,yes)
display:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(if $(needs-display),$(error The game needs a desktop \
	session (an X11 or Wayland display): run it from one, or try it without one with \
	`xvfb-run -a make run`)))

# The tests check the browser build against this one, so it is built too.
test: build web
	@mkdir -p $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@cd $(BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

# `make install`: the game, quib-sim, the desktop entry, icons, metadata and manual pages under
# PREFIX in the Debian layout for games (programs in PREFIX/games); DESTDIR is honoured.
PREFIX ?= /usr/local

# Both build only what they install (the target `installable`), not the tests.
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target installable
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# `make package`: the same as a Debian package under /usr, in $(BUILD)/quib_VERSION_ARCH.deb.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target installable
	@cd $(BUILD) && cpack -G DEB

# Start-up time until the first paint is on the screen, against a bare Qt window of the same
# size with one line of text: under Xvfb and on the offscreen platform, pairs run in turns.
STARTUP_PAIRS ?= 21

bench-startup: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quib bench-startup bare-window
	@mkdir -p $(BUILD)/bench-run $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@cd $(BUILD)/bench-run && export XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg && \
		env -u QT_QPA_PLATFORM xvfb-run -a ../tools/bench-startup/bench-startup \
			../src/quib ../tools/bench-startup/bare-window $(STARTUP_PAIRS) && \
		QT_QPA_PLATFORM=offscreen ../tools/bench-startup/bench-startup \
			../src/quib ../tools/bench-startup/bare-window $(STARTUP_PAIRS)

# Resident memory of the game over one long game (offscreen): after 100, 500 and 2,000 rolls.
bench-memory: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench-memory
	@mkdir -p $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		$(BUILD)/tools/bench-memory/bench-memory 2000

# The hint's latency: from its menu entry to the hint painted (offscreen), the first hint of
# each variant (which reads the variant's kept table) and later ones, over HINT_RUNS processes.
HINT_RUNS ?= 7

bench-hint: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench-hint
	@mkdir -p $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		$(BUILD)/tools/bench-hint/bench-hint $(HINT_RUNS)

# The time to draw the whole window at 200 % against 100 % (offscreen), ZOOM_PAIRS pairs in turns.
ZOOM_PAIRS ?= 31

bench-zoom: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench-zoom
	@mkdir -p $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		$(BUILD)/tools/bench-zoom/bench-zoom $(ZOOM_PAIRS)

# Rolls per second of the random player's games against a baseline: BASELINE is another
# quib-sim binary or a git revision (built beside the build, same build type); pairs in turns.
PLAY_PAIRS ?= 11

bench-play: configure
	@test -n "$(BASELINE)" || { echo "make bench-play BASELINE=<revision or quib-sim binary>"; exit 2; }
	@cmake --build $(BUILD) -j $(JOBS) --target quib-sim
	@python3 tools/bench-play/bench_play.py $(BUILD)/tools/quib-sim/quib-sim $(BASELINE) $(PLAY_PAIRS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

# --- the browser ---------------------------------------------------------------------------
# `make web` builds the parts without Qt with Emscripten in $(WEB_BUILD): quib-sim for Node
# ($(WEB_BUILD)/quib-sim.js) and the site ($(WEB_BUILD)/site/), and installs the browser
# tests' driver (web/node_modules, from web/package-lock.json). `make web-run` serves the site
# on 127.0.0.1:$(WEB_PORT), each file compressed as the build kept it (web/serve.mjs).
web: deps $(WEB_BUILD)/CMakeCache.txt web/node_modules/.package-lock.json
	@cmake --build $(WEB_BUILD) -j $(JOBS) -- --no-print-directory

$(WEB_BUILD)/CMakeCache.txt:
	@echo "configuring $(WEB_BUILD)/"
	@emcmake cmake -S . -B $(WEB_BUILD) -DQUIB_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null

# npm ci takes exactly the locked versions; the driver uses the system's Chromium.
web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	@cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error

web-run: web
	@echo "Quib in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@node web/serve.mjs $(WEB_BUILD)/site $(WEB_BUILD)/site-compressed $(WEB_PORT)

# `make bench-web`: the site's compressed size, its first paint and the moment it answers
# against a bare page that compiles a .wasm of the same size, the long tasks after the first
# board, the hint's time (headless Chromium, WEB_RUNS pairs), and Lighthouse's scores. Lighthouse
# is the bench's alone (web/bench/node_modules, from web/bench/package-lock.json).
WEB_RUNS ?= 15
bench-web: web web/bench/node_modules/.package-lock.json
	@node web/bench/bench_web.mjs $(WEB_BUILD)/site web $(WEB_RUNS)

web/bench/node_modules/.package-lock.json: web/bench/package.json web/bench/package-lock.json
	@cd web/bench && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error

# `make screenshots`: the README's pictures in docs/pictures/, taken from the built game and the
# built site (scripts/screenshots): the desktop window under Xvfb with openbox, the page on a
# phone in headless Chromium. Either program is built here only where it is missing, so the
# pictures show what BUILD and WEB_BUILD hold (`make build web` first for the sources as they are).
screenshots: $(BUILD)/src/quib $(WEB_BUILD)/site/index.html web/node_modules/.package-lock.json
	@scripts/screenshots $(BUILD)/src/quib $(WEB_BUILD) web docs/pictures

$(BUILD)/src/quib: | $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target quib -- --no-print-directory

$(WEB_BUILD)/site/index.html:
	@$(MAKE) --no-print-directory web

# --- robustness: fuzzing and the sanitizers ------------------------------------------------
# `make fuzz` fuzzes the results-file reader and the replay-script reader for FUZZ_SECONDS each
# (clang's libFuzzer); what it finds lands in tests/fuzz/crashes/, which `make test` replays.
# `make test-asan` builds everything with the address and undefined-behaviour sanitizers and
# runs the whole suite but its long tests (label `long`: a table learned afresh from eight
# million games, thousands of games of the best player), which would take many minutes there.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
ASAN_BUILD ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-omit-frame-pointer

.PHONY: fuzz test-asan

fuzz: deps
	@tests/fuzz/install-clang
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DQUIB_FUZZ=ON -DCMAKE_CXX_FLAGS="-O1 $(SANITIZE) -fno-sanitize-recover=undefined \
		-fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_results fuzz_replay
	@status=0; for h in results replay; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$h tests/fuzz/crashes/$$h; \
		echo "fuzz: $$h for $(FUZZ_SECONDS) s"; \
		$(FUZZ_BUILD)/tests/fuzz/fuzz_$$h -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
			-timeout=10 -print_final_stats=1 -artifact_prefix=tests/fuzz/crashes/$$h/ \
			$(FUZZ_BUILD)/corpus/$$h tests/fuzz/corpus/$$h 2>$(FUZZ_BUILD)/fuzz_$$h.log \
			|| { status=1; echo "fuzz: $$h found a fault, see $(FUZZ_BUILD)/fuzz_$$h.log"; }; \
		grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' \
			$(FUZZ_BUILD)/fuzz_$$h.log || true; \
	done; exit $$status

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $(SANITIZE)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@mkdir -p $(ASAN_BUILD)/xdg && chmod 700 $(ASAN_BUILD)/xdg
	@cd $(ASAN_BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(ASAN_BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --label-exclude "web|long"

# --- make bench: the engine's speed (not a test) -----------------------------------------------
# Random games through the sitting, as quib-sim plays them: rolls and games per second on one
# thread and on two, medians of runs taken in turns, and their ratio.
BENCH_GAMES ?= 2000000
BENCH_RUNS ?= 5

.PHONY: bench

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quib-sim
	@sh tools/quib-sim/bench.sh $(BUILD)/tools/quib-sim/quib-sim $(BENCH_GAMES) $(BENCH_RUNS)

# --- the kept player (not a test) --------------------------------------------------------------
# `make bench-player`: each board's share of games won by the kept player (the hint's) and by
# expect, with 95 % intervals, over BENCH_PLAYER_GAMES games that the tables' learning and the
# chance maps' games never saw; the hint's slowest answer over the positions of the first
# 1,000 of them; the kept tables' size. `make bench-review`: the review's chances against the
# games won, on BENCH_REVIEW_GAMES such games of the kept player and as many of one that errs.
BENCH_PLAYER_GAMES ?= 100000
BENCH_REVIEW_GAMES ?= 20000

.PHONY: bench-player bench-review

bench-player: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench-player
	@$(BUILD)/tools/bench-player/bench-player --games $(BENCH_PLAYER_GAMES) --threads $(JOBS)

bench-review: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench-player
	@$(BUILD)/tools/bench-player/bench-player review --games $(BENCH_REVIEW_GAMES) --threads $(JOBS)

# --- expect's kept tables -----------------------------------------------------------------------
# `make tables` learns the table of expect for each variant and fits the hint's chance map to it
# again, into data/tables with their hashes in SHA256SUMS: the same bytes each time, unless the
# rules, the learning or the player changed (the test suite says so: tst_kept_tables).
# `make check-chances` plays CHECK_GAMES games of each variant that the maps were not fitted on
# and compares the chance the hint shows at each decision with the chance measured after it, in
# bins of five points (tools/quib-train/chance_fit.h); it fails if a bin of 2,000 decisions or
# more strays by more than 0.7 points.
CHECK_GAMES ?= 40000

.PHONY: tables check-chances

tables: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tables

check-chances: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quib-train
	@status=0; for v in "Y y_border" "Y y_borderless --borderless" "T t_border" \
		"T t_borderless --borderless"; do set -- $$v; \
		$(BUILD)/tools/quib-train/quib-train check --setup $$1 $$3 --games $(CHECK_GAMES) \
			--table data/tables/$$2.qkt --chances data/tables/$$2.chances || status=1; \
	done; exit $$status
