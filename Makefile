# Set-up commands for a fresh machine: `make test` runs the tests, `make run` simulates the default data set.
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run clean

deps:
	bash tools/install-build-deps.sh

configure: deps
	cmake --preset release

# Everything: the program, its tests and the benchmarks.
build: configure
	cmake --build --preset release -j$(JOBS)

test: build
	ctest --preset release

# Simulates the default data set ("Zorvanelle Data/Data/Startdata.txt" next to the program) and writes its
# results, hourly values included, to build/Startdata-results.txt.
RESULTS := $(CURDIR)/build/Startdata-results.txt
# Only the program and its data folder, not the tests and benchmarks.
run: configure
	cmake --build --preset release -j$(JOBS) --target zorvanelle
	build/release/bin/zorvanelle -i Startdata.txt -ascii "$(RESULTS)"
	@echo "Results of the default data set: $(RESULTS)"

clean:
	rm -rf build
