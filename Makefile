# make        build build/quillbrook
# make run    install what is missing, build, and start Quillbrook (without a display: write sheets.pdf)
# make test   install what is missing, build, and run every test
# make install PREFIX=...   install under PREFIX (default /usr/local)
# make package  build the Debian package build/quillbrook_<version>_<arch>.deb

BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build deps run test install package bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: deps build
	@scripts/run-quillbrook $(BUILD)/quillbrook

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: deps build
	cd $(BUILD) && cpack

bench: deps build
	scripts/bench-startup $(BUILD)/quillbrook
	scripts/bench-export $(BUILD)/quillbrook
	scripts/bench-game $(BUILD)/quillbrook

clean:
	rm -rf $(BUILD)
