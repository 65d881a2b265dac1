#pragma once

#include <string>

/// Minutes, seconds and hundredths, each rounded down: "01:15:43".
std::string RaceTimeText(float seconds);
