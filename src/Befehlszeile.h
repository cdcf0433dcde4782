#pragma once

#include <cstdio>

// The game reads no arguments, except that --version and --help are answered on `aus` before any
// window system is touched, so they work without a display. Returns the exit code when one of
// them was answered, -1 when the game is to start (every other argument is ignored).
int befehlszeile_beantworten(int argc, const char* const* argv, std::FILE* aus);
