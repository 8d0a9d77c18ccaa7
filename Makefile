# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

BUILD_PACKAGES := cmake g++ make python3 pkg-config qt6-base-dev qt6-multimedia-dev \
	qt6-qpa-plugins libgl-dev gstreamer1.0-plugins-base fonts-liberation fonts-comic-neue
# Building the Debian package: dpkg-shlibdeps computes its dependencies, file finds the binaries.
PACKAGE_PACKAGES := dpkg-dev file
# at-spi2-core, dbus and python3-pyatspi: the screen-reader test reads Korvi through AT-SPI.
TEST_PACKAGES := xvfb xauth xdotool x11-utils imagemagick appstream desktop-file-utils \
	$(PACKAGE_PACKAGES) lintian groff-base man-db \
	at-spi2-core dbus python3-pyatspi

.PHONY: run test build deps test-deps package-deps bench install package clean

run: build
	$(BUILD)/bin/korvi

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure --timeout 600

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@tools/install-deps.sh $(TEST_PACKAGES)

package-deps: deps
	@tools/install-deps.sh $(PACKAGE_PACKAGES)

bench: test-deps build
	python3 bench/startup.py --build $(BUILD)

install: build
	cmake --install $(BUILD)

# The .deb lands in $(BUILD)/package; it is made from the build above, not a second one.
package: package-deps build
	cd $(BUILD) && cpack -G DEB -B package

clean:
	rm -rf $(BUILD)
