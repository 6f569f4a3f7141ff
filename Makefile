# Two entry points: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install missing Debian packages first. `make
# fuzz` and `make sanitize` are the developers' slower checks, each in its
# own build folder.
BUILD ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
# Optimized, with line tables only (-g1): backtraces still name file and
# line, and the build takes about a third less time than with full debug
# information (BUILD_TYPE=Debug gives that).
RELWITHDEBINFO_FLAGS = -O2 -g1 -DNDEBUG

.PHONY: deps configure build run test bench fuzz sanitize clean

deps:
	bash scripts/install-deps.sh

# The test programs compile at -O1: they spend their time in the core, which
# keeps -O2, and gcc takes about 40% less time over them.
TEST_FLAGS ?= -O1

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELWITHDEBINFO_FLAGS)" \
	  -DTORNELIO_TEST_FLAGS="$(TEST_FLAGS)"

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

# The checks below build the same way, each in its own folder.
CHECK_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELWITHDEBINFO_FLAGS)"

# Fuzzing (clang, libFuzzer): each reader of outside files runs for
# FUZZ_SECONDS on its seed corpus (small real saves among them, written by
# the seed program); a crash or a broken contract fails, and the input that
# broke it is kept as $(FUZZ_BUILD)/<target>-crash-* (or -timeout-, -oom-)
# and named. The fuzz targets see only the readers and the layers below
# them; the seed program plays a small game, so it comes from the normal
# build (the core is not built again under libFuzzer).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_RUNS ?= 2000000
# team_folder (whole team folders through the new game and the editor)
# sees the whole core, which libFuzzer would compile again under clang for
# minutes: run it with `make fuzz FUZZ_TARGETS=team_folder`; `make test`
# replays it with the others.
FUZZ_TARGETS ?= saved_game team_file settings
FUZZ_LLVM ?= /usr/lib/llvm-16/bin

fuzz: configure
	CC=$(FUZZ_LLVM)/clang CXX=$(FUZZ_LLVM)/clang++ \
	  cmake -S . -B $(FUZZ_BUILD) $(CHECK_FLAGS) -DTORNELIO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	cmake --build $(BUILD) -j$(JOBS) --target tornelio-fuzz-seeds
	$(BUILD)/bin/tornelio-fuzz-seeds $(FUZZ_BUILD)/seeds
	export ASAN_SYMBOLIZER_PATH=$(FUZZ_LLVM)/llvm-symbolizer; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/bin/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) \
	    -timeout=10 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$${t}- \
	    $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/seeds/$$t || \
	    { echo "fuzz $$t: entrada guardada em" $$(ls -t $(FUZZ_BUILD)/$$t-* | head -1); exit 1; }; \
	done

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (no benchmarks or tools the tests do not run). Instrumented, the build is
# the slow part: -Og for the core the tests drive (gcc takes twice as long
# over instrumented code at -O1, for little faster tests), -O0 for the test
# programs themselves, which take little of the run.
# (clang builds faster, but the golden game comes out different under it.)
# libstdc++ 12 frees std::stable_sort's buffer in a way AddressSanitizer
# takes for a new/free mismatch, so that one check is off.
ASAN_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" -DTORNELIO_TEST_FLAGS=-O0 \
	  -DTORNELIO_EXTRAS=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:alloc_dealloc_mismatch=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
