# make        build build/quillbrook
# make run    install what is missing, build, and start Quillbrook (without a display: write sheets.pdf)
# make test   install what is missing, build, and run every test
# make install PREFIX=...   install under PREFIX (default /usr/local)
# make package  build the Debian package build/quillbrook_<version>_<arch>.deb
# make sanitize  build and run the tests with ASan and UBSan in build-sanitize/ (before changing parsing,
#                files or arithmetic)
# make fuzz   build the fuzzers with clang in build-fuzz/ and run each for FUZZ_SECONDS (default 60); a crash
#             is kept in build-fuzz/fuzz-findings/ (after changing what reads a visitor's bytes)
# make translations  bring translations/*.ts up to date with the program's texts (lupdate), before translating
# make format  rewrite the C++ sources in the house style (.clang-format)
# CMAKE_OPTIONS=...          more options for a new build folder, e.g. -DQUILLBROOK_WERROR=ON

BUILD ?= build
PREFIX ?= /usr/local
CMAKE_OPTIONS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all build deps run test sanitize fuzz install package bench translations format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_OPTIONS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: deps build
	@scripts/run-quillbrook $(BUILD)/quillbrook

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Any finding stops its test with a report; leaks inside system libraries are suppressed (scripts/lsan.supp).
# The package tests are left to `make test`: they pack the build folder, which here is instrumented.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBROOK_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j$(JOBS) -E '^package_'

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  -DQUILLBROOK_FUZZ=ON -DQUILLBROOK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target run_fuzzers

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: deps build
	cd $(BUILD) && cpack

bench: deps build
	scripts/bench-startup $(BUILD)/quillbrook
	scripts/bench-export $(BUILD)/quillbrook
	scripts/bench-game $(BUILD)/quillbrook
	scripts/bench-strips $(BUILD)
	scripts/bench-words $(BUILD)/bench/bench_words
	scripts/bench-boards $(BUILD)/bench/bench_boards
	scripts/bench-room $(BUILD)/bench/bench_room

translations: deps
	scripts/update-translations

# The house style, written down in .clang-format.
format:
	find src tests bench resources/artwork \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
