#pragma once

/// To metres a second.
constexpr float FromKilometresAnHour(float speed) {
    return speed / 3.6f;
}
