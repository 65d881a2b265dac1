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
    bool autoClose = true;  ///< When off, the race stays held until TutorialManager::EndTutorial.
    std::vector<std::string> highlightElementIDs;
};
