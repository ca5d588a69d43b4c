# Set-up commands for a fresh machine: `make test` runs the tests, `make run` simulates the default data set.
JOBS ?= $(shell nproc)

.PHONY: deps build test run clean

deps:
	bash tools/install-build-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

test: build
	ctest --preset release

# Simulates the default data set ("Zorvanelle Data/Data/Startdata.txt" next to the program) and writes its
# results, hourly values included, to build/Startdata-results.txt.
RESULTS := $(CURDIR)/build/Startdata-results.txt
run: build
	build/release/bin/zorvanelle -i Startdata.txt -ascii "$(RESULTS)"
	@echo "Results of the default data set: $(RESULTS)"

clean:
	rm -rf build
