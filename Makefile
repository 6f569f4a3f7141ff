# Two entry points: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install missing Debian packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The game reads its data folders from the working directory and keeps
# its settings file beside the program.
run: build
	mkdir -p $(BUILD)/data && cd $(BUILD)/data && ../bin/tornelio

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	$(BUILD)/bin/tornelio-bench

clean:
	rm -rf $(BUILD)
