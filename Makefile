# The two commands of the README.
BUILD ?= $(CURDIR)/build

.PHONY: test run build deps

deps:
	@tools/deps.sh

build: deps
	@tools/build.sh $(BUILD)

test: build
	@tools/run-tests.sh $(BUILD)

run: build
	@tools/run-program.sh
