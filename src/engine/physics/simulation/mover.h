#pragma once

#include <optional>
#include <vector>

#include "engine/physics/simulation/contact_solver.h"
#include "engine/physics/simulation/hull.h"
#include "engine/physics/simulation/surroundings.h"
#include "engine/physics/simulation/trigger_watch.h"

namespace Engine {

/// Takes one body through the steps.
///
/// A step's forces are spent at its start. If the way is then clear the body crosses it at once.
/// Otherwise it goes in strides too short to pass through anything, and its touches are solved at each.
class Mover {
public:
    Mover(Body& body, SolidIndex& index, Reports& reports);

    bool Moves(const Body& body) const { return &body_ == &body; }

    void Step();

    /// `share` is how far the frame lies between the last step and the next.
    void Interpolate(float share);

private:
    void TakeState(const Pose& pose);
    void SpendLoads();
    void Travel();

    /// Gives the seconds that it has moved the body for.
    float Advance(float secondsLeft);
    void SolveTouches(float seconds);
    void HandBackState();

    Body& body_;
    SolidIndex& index_;
    Reports& reports_;
    Hull hull_;
    Motion motion_;
    Surroundings surroundings_;
    std::vector<Touch> touches_;
    ContactSolver solver_;
    TriggerWatch triggers_;
    Pose stepStart_;
    std::optional<std::uint32_t> steppedVersion_;  ///< Any other pose version means a teleport.
};

}  // namespace Engine
