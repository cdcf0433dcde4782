#pragma once

#include <functional>

// Runs the start-up steps; a failure in them is shown in a German error box and gives exit code -1.
int start_geschuetzt(const std::function<int()>& schritte);
