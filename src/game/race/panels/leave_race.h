#pragma once

#include <string>

// What the pause panel and the finish panel have in common.

/// Of the running scene; -1 when it is not in the catalogue or the application is quitting.
int CurrentLevelNumber();

/// Makes the menu open on the map selection, turned to that level.
void SelectLevelOnMenu(int levelNumber);

/// Loads a scene at once, and makes sure that it does not start frozen.
void LeaveFor(const std::string& sceneName);

void RestartRace();
