# The two commands of the README.
BUILD ?= $(CURDIR)/build

.PHONY: test run build deps bench

deps:
	@tools/deps.sh

build: deps
	@tools/build.sh $(BUILD)

test: build
	@tools/run-tests.sh $(BUILD)

run: build
	@PROGRAM=$(PROGRAM) tools/run-program.sh

# Scan throughput benchmark in a fresh Wine prefix of its own (not part of the tests).
bench: deps
	@tools/run-bench.sh $(BUILD)
