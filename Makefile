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

clean:
	rm -rf build
