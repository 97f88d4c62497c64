# The front door: `make run` and `make test`. CMake's presets do the work.

PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

.PHONY: build run test packages configure format lint tidy clean

build: configure
	cmake --build $(BUILD) -j $(JOBS) --target tessel2 tessel_bench

run: build
	$(BUILD)/tessel2

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

packages:
	scripts/install-packages

configure: packages
	cmake --preset $(PRESET)

SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

format:
	@clang-format -i $(SOURCES)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-layers

# clang-tidy can't read the compiler's precompiled headers, so it has a configuration without them.
tidy: packages
	cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
	run-clang-tidy -p build/tidy -j $(JOBS) -quiet -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/(src|tools)/'

clean:
	rm -rf build
