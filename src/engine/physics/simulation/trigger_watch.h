#pragma once

#include <vector>

#include "engine/physics/simulation/hull.h"
#include "engine/physics/simulation/reports.h"

namespace Engine {

/// Knows which triggers one body is in, and notices when it enters another.
class TriggerWatch {
public:
    TriggerWatch(SolidIndex& index, Reports& reports);

    /// Looks along the whole of a step's way, so that no speed skips a thin trigger.
    void Follow(const Body& body, const Hull& hull, const Pose& from, const Pose& to);

private:
    SolidIndex& index_;
    Reports& reports_;
    std::vector<const Solid*> nearby_;
    std::vector<Triangle> surface_;
    std::vector<Ref<Collider>> inside_;
    std::vector<Ref<Collider>> wasInside_;
};

}  // namespace Engine
