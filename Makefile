# The two commands of the README: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 180

BUILD_PACKAGES := cmake g++ make python3 pkg-config qt6-base-dev qt6-multimedia-dev \
	qt6-qpa-plugins libgl-dev gstreamer1.0-plugins-base fonts-liberation fonts-comic-neue
# Building the Debian package: dpkg-shlibdeps computes its dependencies, file finds the binaries.
PACKAGE_PACKAGES := dpkg-dev file
# at-spi2-core, dbus and python3-pyatspi: the screen-reader test reads Korvi through AT-SPI.
TEST_PACKAGES := xvfb xauth xdotool x11-utils imagemagick appstream desktop-file-utils \
	$(PACKAGE_PACKAGES) lintian groff-base man-db \
	at-spi2-core dbus python3-pyatspi
# Only `make fuzz` needs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_TARGETS := profile settings cipher

.PHONY: run test build deps test-deps package-deps fuzz bench install package clean

run: build
	$(BUILD)/bin/korvi

# Every test in the normal build, then all but the end-to-end and package ones again under
# AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of their own.
test: test-deps build
	cd $(BUILD) && ctest --output-on-failure --timeout 600
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVI_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --timeout 600 -E '^(e2e|package)/'

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-deps.sh $(TEST_PACKAGES)

package-deps: deps
	@tools/install-deps.sh $(PACKAGE_PACKAGES)

# The benchmark keeps its own build folder: only there is the start-up probe compiled in.
# bench/startup.py configures it and builds the two programs it starts; the solver and history
# benchmarks are built in the same folder after it, so a fresh clone runs all three.
bench: test-deps
	python3 bench/startup.py --build $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target korvi-solver-bench korvi-history-bench
	$(BENCH_BUILD)/bench/korvi-solver-bench
	$(BENCH_BUILD)/bench/korvi-history-bench 100000

# libFuzzer on each fuzz target for FUZZ_SECONDS, from the checked-in corpus; new inputs stay in
# $(FUZZ_BUILD)/corpus, failing ones in $(FUZZ_BUILD)/findings.
fuzz: deps
	@tools/install-deps.sh $(FUZZ_PACKAGES)
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKORVI_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@status=0; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/findings/$$t; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s, log in $(FUZZ_BUILD)/fuzz_$$t.log"; \
	  $(FUZZ_BUILD)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	    -dict=tests/fuzz/ini.dict -artifact_prefix=$(FUZZ_BUILD)/findings/$$t/ \
	    $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t > $(FUZZ_BUILD)/fuzz_$$t.log 2>&1 || status=1; \
	  runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $(FUZZ_BUILD)/fuzz_$$t.log); \
	  kept=$$(ls $(FUZZ_BUILD)/corpus/$$t | wc -l); found=$$(ls $(FUZZ_BUILD)/findings/$$t | wc -l); \
	  echo "fuzz_$$t: $${runs:-?} executions, corpus $$kept inputs, $$found findings"; \
	done; exit $$status

install: build
	cmake --install $(BUILD)

# The .deb lands in $(BUILD)/package; it is made from the build above, not a second one.
package: package-deps build
	cd $(BUILD) && cpack -G DEB -B package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
