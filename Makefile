# make run  - installs what is missing, builds, starts the game
# make test - installs what is missing, builds, runs every test headless
# make bench - start-up and turn benchmarks (bench/laufen.sh), a start with a large settings store
#              (bench/ablage.sh), own build in build-bench/
# make test-asan - the whole suite once more, built with -fsanitize=address,undefined (build-asan/)
# make deb  - the Debian package zahlfuchs_<version>_<arch>.deb in this folder (own build in build-deb/)
# make fuzz  - every fuzz target for FUZZ_ZEIT seconds (default 600), clang and libFuzzer (build-fuzz/);
#              crashing inputs go to build-fuzz/absturz/
BUILD := build
PAKETE := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
          qt6-l10n-tools qt6-tools-dev \
          libqt6network6 libgl-dev fonts-dejavu-core zlib1g-dev \
          xvfb openbox x11-utils pkg-config libxcb1-dev libxcb-xtest0-dev \
          desktop-file-utils appstream man-db qt6-gtk-platformtheme \
          at-spi2-core dbus-daemon dbus-bin python3-pyatspi libxtst6 weston qt6-wayland orca

.PHONY: all run test deps build clean bench test-asan fuzz deb

all: build

# Installs what is missing: as root directly, otherwise through sudo. Where neither works, it says
# which single command to run instead of failing somewhere inside apt-get.
deps:
	@fehlt=""; for p in $(PAKETE); do dpkg -s $$p >/dev/null 2>&1 || fehlt="$$fehlt $$p"; done; \
	[ -z "$$fehlt" ] && exit 0; \
	befehl="apt-get install -y$$fehlt"; \
	if [ "$$(id -u)" = 0 ]; then sudo=""; \
	elif command -v sudo >/dev/null 2>&1; then sudo="sudo"; \
	else echo "Es fehlen Pakete:$$fehlt"; echo "Bitte als root ausführen:  $$befehl"; exit 1; fi; \
	echo "Installiere:$$fehlt"; \
	{ $$sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q$$fehlt; } || \
	{ echo "Installation fehlgeschlagen. Bitte als root ausführen:  $$befehl"; exit 1; }

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	cd $(BUILD)/spiel && PATH="$(CURDIR)/$(BUILD)/hh:$$PATH" ./zahlfuchs

test: build
	cd $(BUILD) && ctest --output-on-failure

bench: deps
	bash bench/laufen.sh
	bash bench/ablage.sh

# The package: built with Debian's hardening flags, installed under /usr with the game in games,
# its dependencies found from the binaries by dpkg-shlibdeps, binaries stripped by CPack.
DEB_BUILD := build-deb
deb: PAKETE += dpkg-dev file
deb: deps
	eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && \
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DZF_DEBIAN_PAKET=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	  -DCMAKE_CXX_FLAGS="$$CXXFLAGS $$CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS"
	cmake --build $(DEB_BUILD)
	rm -f $(DEB_BUILD)/zahlfuchs_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	cp $(DEB_BUILD)/zahlfuchs_*.deb .
	@ls -1 zahlfuchs_*.deb

# Qt's own leaks are suppressed (tests/asan/lsan.supp, a reason for each); every other report fails.
# Full stacks on every allocation (slower), so that a suppression names the Qt function itself;
# a test function may take longer here before it counts as hanging.
ASAN_BUILD := build-asan
SANITIZER := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DCMAKE_CXX_FLAGS="$(SANITIZER)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZER)"
	cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/asan/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QTEST_FUNCTION_TIMEOUT=120000 ctest --output-on-failure

FUZZ_BUILD := build-fuzz
FUZZ_ZEIT := 600
fuzz: PAKETE += clang libclang-rt-14-dev
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DZF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD)
	bash tests/fuzz/laufen.sh $(FUZZ_BUILD) $(FUZZ_ZEIT)

clean:
	rm -rf $(BUILD) $(DEB_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
