# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test clean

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

clean:
	rm -rf $(BUILD)
