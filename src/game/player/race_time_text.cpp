/*
 * Splits seconds into three two-digit parts. Minutes do not roll over into hours: 3725.5 gives 62,
 * 5 and 50, so "62:05:50".
 */
#include "game/player/race_time_text.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/text_format.h"

using namespace Engine;

std::string RaceTimeText(float seconds) {
    const std::int64_t minutes = FloorToInt(seconds / 60.0f);
    const std::int64_t wholeSeconds = FloorToInt(std::fmod(seconds, 60.0f));
    const std::int64_t hundredths = FloorToInt(std::fmod(seconds * 100.0f, 100.0f));
    return FormatText("{0:00}:{1:00}:{2:00}", {minutes, wholeSeconds, hundredths});
}
