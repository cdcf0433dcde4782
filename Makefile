# make run  - installs what is missing, builds, starts the game
# make test - installs what is missing, builds, runs every test headless
# make bench - start-up and turn benchmarks (bench/laufen.sh, own build in build-bench/)
BUILD := build
PAKETE := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
          libqt6network6 libgl-dev fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all run test deps build clean bench

all: build

deps:
	@fehlt=""; for p in $(PAKETE); do dpkg -s $$p >/dev/null 2>&1 || fehlt="$$fehlt $$p"; done; \
	if [ -n "$$fehlt" ]; then \
	  echo "Installiere:$$fehlt"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$fehlt; \
	fi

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

clean:
	rm -rf $(BUILD)
