#pragma once

#include <functional>

// Runs the start-up steps; a failure in them is shown in a German error box and gives exit code -1.
int start_geschuetzt(const std::function<int()>& schritte);

// True when no platform is chosen and no display is named: Qt would abort with an English hint.
// The program says so in one German line on standard error instead and ends with code 1.
bool ohne_anzeige(int argc, const char* const* argv);
