#pragma once

#include <functional>

// The Qt application every test program needs, created once on first use.
void ensureTestApplication();

// Runs the Qt event loop until `done` holds or wallLimitMs of real time have passed (a
// bound against a hang, never a timing assumption). Returns the last value of `done`.
bool pumpUntil(const std::function<bool()>& done, int wallLimitMs = 5000);
