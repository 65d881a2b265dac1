#pragma once

#include <string>
#include <vector>

#include "engine/scene/types/type.h"

/// One pop-up.
class TutorialData : public Engine::Asset {
public:
    static void Describe(Engine::Type<TutorialData>& type);

    std::string title;
    std::string description;
    float duration = 3.0f;  ///< Seconds of real time.
    bool autoClose = true;  ///< When off, the pop-up holds the race until the player dismisses it.
    std::vector<std::string> highlightElementIDs;
};
