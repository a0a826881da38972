# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench-startup clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/quib

test: build
	@mkdir -p $(BUILD)/xdg && chmod 700 $(BUILD)/xdg
	@cd $(BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/xdg QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

# Start-up time to the first paint against a bare Qt window, under Xvfb.
bench-startup: build
	@mkdir -p $(BUILD)/bench-run && cd $(BUILD)/bench-run && \
		xvfb-run -a ../tools/bench-startup/bench-startup ../src/quib ../tools/bench-startup/bare-window 15

clean:
	rm -rf $(BUILD)
