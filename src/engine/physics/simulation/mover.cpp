/*
 * Carries one body through a physics step and blends its drawn pose between steps. `Step` reads
 * the body's state, spends its loads, travels for the length of the step and writes the result
 * back; a kinematic body skips all but the reading. Travel is cut into calls of `Advance`, each of
 * which gathers the surroundings, solves touches if something is near and then coasts. Triggers
 * are followed last, from the step's start to its end.
 */
#include "engine/physics/simulation/mover.h"

#include <algorithm>
#include <utility>

#include "engine/physics/geometry/limits.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace Engine {
namespace {

constexpr float StepSeconds = Time::PhysicsStep;

/// Bounds the work of a step. It is enough for the longest strides at a body's highest speed.
constexpr float ShortestStrideSeconds = StepSeconds / 128.0f;

constexpr std::size_t UsualTouchCount = 128;

/// NaN gives the lowest.
float Bounded(float value, float lowest, float highest) {
    return value > lowest ? std::min(value, highest) : lowest;
}

Vec3 InertiaOfBox(const Vec3& size, float mass) {
    // The moments of a solid box: a cube of 1 m with a mass of 12 has 2 about each axis.
    const Vec3 squares = size * size;
    return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * (mass / 12.0f);
}

}  // namespace

Mover::Mover(Body& body, SolidIndex& index, Reports& reports)
    : body_(body), index_(index), reports_(reports), surroundings_(index), triggers_(index, reports) {
    touches_.reserve(UsualTouchCount);
}

void Mover::Step() {
    // Stays empty if the step ends early, and `Interpolate` then draws the pose as it is.
    steppedVersion_.reset();
    stepStart_ = {body_.Object().Position(), body_.Object().Rotation()};
    if (!IsInWorld(stepStart_.position) || !IsInWorld(stepStart_.rotation * Axis::Up)) return;

    TakeState(stepStart_);
    if (!body_.IsKinematic()) {
        SpendLoads();
        Travel();
        if (!IsInWorld(motion_.pose.position)) return;
        HandBackState();
    }
    triggers_.Follow(body_, hull_, stepStart_, motion_.pose);
}

void Mover::Interpolate(float share) {
    SceneObject& object = body_.Object();
    const Pose& now = object.WorldPose();
    // A version other than the one the step left means that something else has moved the object,
    // and blending would smear the jump.
    object.SetDrawnPose(steppedVersion_ == object.PoseVersion() ? Between(stepStart_, now, share) : now);
}

void Mover::TakeState(const Pose& pose) {
    // Must come before the inertia, which is taken from the hull's bounds.
    hull_.Gather(index_, body_, pose);
    motion_.pose = pose;
    motion_.centreOfMass = body_.CentreOfMass();
    motion_.mass = Bounded(body_.mass, 1e-3f, 1e7f);
    motion_.inertia =
        InertiaOfBox(hull_.LocalBounds().Size(), motion_.mass) * Bounded(body_.inertiaScale, 0.01f, 1e3f);
}

void Mover::SpendLoads() {
    // Taking the loads also clears them, so that a force counts for one step only.
    const Body::Loads loads = std::exchange(body_.loads_, {});
    const Quat& rotation = motion_.pose.rotation;
    const Vec3 gravity = body_.useGravity ? Physics::Gravity() : Vec3();
    const Vec3 acceleration = gravity + loads.acceleration + loads.force / motion_.mass;
    // Inertia is known about the body's own axes, so the torque is turned into them, divided, and
    // turned back.
    const Vec3 turning =
        loads.angularAcceleration + rotation * (glm::conjugate(rotation) * loads.torque / motion_.inertia);

    // Damping is a share of the spin lost per second, not per step, so that 1 still lets a car turn.
    const float spinKept = Clamp01(1.0f - body_.angularDamping * StepSeconds);
    body_.SetVelocity(body_.Velocity() + acceleration * StepSeconds);
    body_.SetAngularVelocity((body_.AngularVelocity() + turning * StepSeconds) * spinKept);
    // Read back, so that the motion starts from what the body really holds.
    motion_.velocity = body_.Velocity();
    motion_.spin = body_.AngularVelocity();
}

void Mover::Travel() {
    for (float left = StepSeconds; left > 0.0f && IsInWorld(motion_.pose.position);) left -= Advance(left);
}

float Mover::Advance(float secondsLeft) {
    const Vec3 travel = motion_.velocity * secondsLeft;
    // The most that turning can move any point of the hull: 2 rad/s for 0.01 s at a reach of 1.5 m
    // gives 0.03 m.
    const float sway = glm::length(motion_.spin) * secondsLeft * hull_.ReachFrom(motion_.centreOfMass);
    const auto isClear = [&](const Hull::Piece& piece) {
        return surroundings_.IsClear(piece.At(motion_.pose), travel, sway);
    };
    surroundings_.Gather(hull_.SweptBounds(motion_.pose, travel, sway + Surroundings::Skin), body_);

    float seconds = secondsLeft;
    if (!std::ranges::all_of(hull_.Pieces(), isClear)) {
        const float stride = std::min(Surroundings::LongestStride, hull_.Slimness() * 0.5f);
        // With 0.25 m to go and strides of 0.1 m this gives 3. Only the first is taken now; the
        // next call counts again with the velocities that the touches have left.
        const float strides = std::max(1.0f, std::ceil((glm::length(travel) + sway) / stride));
        // A stride takes at least the shortest time or all that is left, so the loop in `Travel`
        // must end.
        seconds = std::min(secondsLeft, std::max(secondsLeft / strides, ShortestStrideSeconds));
        // A tiny remainder is solved as a full shortest stride, since Bullet divides by the time.
        SolveTouches(std::max(seconds, ShortestStrideSeconds));
    }
    motion_.Coast(seconds);
    return seconds;
}

void Mover::SolveTouches(float seconds) {
    touches_.clear();
    for (const Hull::Piece& piece : hull_.Pieces())
        surroundings_.AddTouches(*piece.collider, piece.At(motion_.pose), touches_);
    if (touches_.empty()) return;
    solver_.Solve(motion_, touches_, seconds);
    // Noted after solving, which is what fills in the impulses.
    for (const Touch& touch : touches_) reports_.NoteTouch(touch);
}

void Mover::HandBackState() {
    body_.SetVelocity(motion_.velocity);
    body_.SetAngularVelocity(motion_.spin);
    body_.Object().SetPositionAndRotation(motion_.pose.position, motion_.pose.rotation);
    // Read after the pose is set, as setting it is what the version must account for.
    steppedVersion_ = body_.Object().PoseVersion();
}

}  // namespace Engine
