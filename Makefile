# make run  - installs what is missing, builds, starts the game
# make test - installs what is missing, builds, runs every test headless
# make bench - start-up and turn benchmarks (bench/laufen.sh, own build in build-bench/)
BUILD := build
PAKETE := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
          libqt6network6 libgl-dev fonts-dejavu-core zlib1g-dev \
          xvfb openbox x11-utils pkg-config libxcb1-dev libxcb-xtest0-dev

.PHONY: all run test deps build clean bench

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

clean:
	rm -rf $(BUILD)
