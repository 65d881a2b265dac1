#include "engine/render/cameras/line_of_sight.h"

#include <algorithm>

#include "engine/render/cameras/camera_body.h"
#include "engine/render/cameras/catch_up.h"
#include "engine/render/cameras/solids.h"

namespace Engine {
namespace {

/// Metres left between the ball and what it touched, so that the camera never rests on a surface.
constexpr float Skin = 0.05f;

/// Of the way: what is shut no nearer the camera than this is not worth moving for.
constexpr float Open = 0.98f;

/// How many swings are tried, evenly spaced up to the widest.
constexpr int SwingSteps = 3;

/// Degrees a second at which a held camera goes back round the open side: slower than a finish orbit's
/// sweep, so that the view turns rather than spins.
constexpr float HeldReturn = 90.0f;

}  // namespace

void LineOfSight::Describe(Type<LineOfSight>& type) {
    type.Field("lift", &LineOfSight::lift)
        .Tooltip("Metres above the target from which the view is kept clear.");
    type.Field("margin", &LineOfSight::margin)
        .Range(0.0f, 3.0f)
        .Tooltip("Metres between the camera and any solid: more than the corners of the near plane reach.");
    type.Field("foresight", &LineOfSight::foresight)
        .Range(0.0f, 1.0f)
        .Tooltip("Seconds ahead that the camera looks for solids coming into its way.");
    type.Field("widestSwing", &LineOfSight::widestSwing)
        .Range(0.0f, 90.0f)
        .Tooltip(
            "Degrees round the target that the camera may swing to an open way before it climbs; 0 for "
            "a camera that circles the target of its own accord.");
    type.Field("steepest", &LineOfSight::steepest)
        .Range(0.0f, 89.0f)
        .Tooltip(
            "Degrees above the level to which the camera climbs when the way is shut close to the target.");
    type.Field("nearest", &LineOfSight::nearest)
        .Range(0.0f, 20.0f)
        .Tooltip(
            "Metres of open way below which a camera that does not swing looks from another point of its "
            "circle rather than come in; 0 to always come in.");
    type.Field("inDamping", &LineOfSight::inDamping).Range(0.0f, 2.0f);
    type.Field("outDamping", &LineOfSight::outDamping).Range(0.0f, 2.0f);
    type.Field("solidLayers", &LineOfSight::solidLayers);
}

Vec3 LineOfSight::Clear(const Vec3& pivot, const Vec3& wanted, float seconds) {
    const Vec3 arm = wanted - pivot;
    const Vec3 armAhead = lastArm_ && seconds > 0.0f ? Foreseen(arm, seconds) : arm;
    Way way = WayTo(pivot, arm);
    Way wayAhead = armAhead == arm ? way : WayTo(pivot, armAhead);

    // A solid that grazes the way, now or as foreseen, swings the camera round the target away from it; a
    // camera that does not swing holds where its way is open instead.
    if (nearest > 0.0f) {
        swung_ = HeldSwing(pivot, arm, armAhead, seconds);
    } else {
        const Way& shut = way.share < Open ? way : wayAhead;
        const float swing = shut.share < Open ? OpenSwing(pivot, arm, -shut.grazedSide) : 0.0f;
        swung_ = Eased(swung_, swing, std::abs(swing) > std::abs(swung_), seconds);
    }
    // A held camera does not go where its body goes, so it has no motion of its own to foresee.
    const Vec3 swungArm = AngleAxis(swung_, Axis::Up) * arm;
    const Vec3 swungArmAhead = held_ ? swungArm : AngleAxis(swung_, Axis::Up) * armAhead;
    if (swung_ != 0.0f) {
        way = WayTo(pivot, swungArm);
        wayAhead = swungArmAhead == swungArm ? way : WayTo(pivot, swungArmAhead);
    }

    // A way that is shut close to the target lifts the camera to look down over what shuts it, where that
    // opens more of it, or lowers it to look along under a roof: all the way once two thirds of it are shut.
    // A held camera looks from its own height, where its way was found open.
    const Way& shutNow = way.share < wayAhead.share ? way : wayAhead;
    float rise = Clamp01(1.5f * (1.0f - shutNow.share));
    if (shutNow.isRoofed) {
        rise = -rise;
    } else if (held_ || (rise > 0.0f && ClimbedShare(pivot, swungArm) <= shutNow.share)) {
        rise = 0.0f;
    }
    risen_ = Eased(risen_, rise, std::abs(rise) > std::abs(risen_), seconds);
    const Vec3 lifted = Lifted(swungArm, risen_);
    const Vec3 liftedAhead = Lifted(swungArmAhead, risen_);
    const float clear = lifted == swungArm ? way.share : LiftedShare(pivot, lifted);
    const float clearAhead = liftedAhead == swungArmAhead ? wayAhead.share : LiftedShare(pivot, liftedAhead);

    const float goal = std::min(clear, clearAhead);
    share_ = std::min(Eased(share_, goal, goal < share_, seconds), clear);
    lastArm_ = arm;
    return pivot + lifted * share_;
}

/// Degrees of the least swing round `pivot` towards `side` (1 to the right, seen from above) that opens the
/// way along `arm`; none if no swing within `widestSwing` opens it, or no side is given.
float LineOfSight::OpenSwing(const Vec3& pivot, const Vec3& arm, float side) const {
    for (int step = 1; step <= SwingSteps && side != 0.0f; ++step) {
        const float degrees = side * widestSwing * static_cast<float>(step) / SwingSteps;
        if (WayTo(pivot, AngleAxis(degrees, Axis::Up) * arm).share >= Open) return degrees;
    }
    return 0.0f;
}

/// Degrees round `pivot` from `arm` to where a camera that does not swing looks from. While the way along
/// `arm` is open to `nearest`, level or climbed, none; once it is shut, the camera holds at the last open
/// heading it had, then goes back against the way its body circles, at `HeldReturn`, for as long as the way
/// there stays open, until it meets its body coming out of the shut side.
float LineOfSight::HeldSwing(const Vec3& pivot, const Vec3& arm, const Vec3& armAhead, float seconds) {
    const float heading = CameraBody::HeadingOf(arm);
    const float turn = lastArm_ ? std::remainder(heading - CameraBody::HeadingOf(*lastArm_), 360.0f) : 0.0f;
    if (std::abs(turn) > 1e-3f) circling_ = std::copysign(1.0f, turn);
    // The body's own way will do if it is open to `nearest` now and as foreseen, or once climbed.
    const bool isOpenNow = IsNearOpen(pivot, arm, heading);
    const bool isOpen = (isOpenNow && IsNearOpen(pivot, armAhead, CameraBody::HeadingOf(armAhead))) ||
                        ClimbedShare(pivot, arm) * glm::length(arm) >= nearest;
    if (!held_) {
        if (isOpen) return 0.0f;
        // Where the way is about to shut the camera stays where it is; where it has shut, where it was.
        const float last = isOpenNow ? heading : heading - turn;
        held_ = IsNearOpen(pivot, arm, last) ? std::optional(last) : NearestOpen(pivot, arm, heading);
        if (!held_) return 0.0f;
    }

    // Met: the body has come round to the camera, or past it within this frame.
    const float step = HeldReturn * seconds;
    const float ahead = std::remainder(circling_ * (*held_ - heading), 360.0f);
    if (isOpen && ahead <= step && ahead > -std::abs(turn) - 1e-3f) {
        held_.reset();
        return 0.0f;
    }
    // Where the way back is shut too, the camera waits there for its body; where even the point it waits at
    // has shut, as when the target moves, it goes to the nearest that is open.
    const float back = *held_ - circling_ * step;
    if (IsNearOpen(pivot, arm, back)) {
        held_ = back;
    } else if (!IsNearOpen(pivot, arm, *held_)) {
        held_ = NearestOpen(pivot, arm, *held_);
        if (!held_) return 0.0f;
    }
    return std::remainder(*held_ - heading, 360.0f);
}

/// The heading nearest `heading`, within half a turn either way, from which the way along `arm` is open to
/// `nearest`; none if there is none.
std::optional<float> LineOfSight::NearestOpen(const Vec3& pivot, const Vec3& arm, float heading) const {
    constexpr float Step = 15.0f;  // Degrees between the headings tried.
    for (float turn = Step; turn <= 180.0f; turn += Step) {
        for (const float side : {-circling_, circling_}) {
            if (IsNearOpen(pivot, arm, heading + side * turn)) return heading + side * turn;
        }
    }
    return {};
}

/// Whether the way along `arm`, turned to `heading` degrees, keeps `margin` from every solid for at least
/// `nearest` metres at the camera's own height: a held camera does not climb.
bool LineOfSight::IsNearOpen(const Vec3& pivot, const Vec3& arm, float heading) const {
    const Vec3 turned = AngleAxis(heading - CameraBody::HeadingOf(arm), Axis::Up) * arm;
    return WayTo(pivot, turned).share * glm::length(arm) >= nearest;
}

/// `value` moved towards `goal`: quickly when the camera is `isComingIn`, gently when it goes back.
float LineOfSight::Eased(float value, float goal, bool isComingIn, float seconds) const {
    if (!lastArm_) return goal;
    return Blend(value, goal, CatchUp(isComingIn ? inDamping : outDamping, seconds));
}

/// `arm`, swung up by the share `risen` of the way to `steepest`, or down by the share `-risen` of the way
/// to the level.
Vec3 LineOfSight::Lifted(const Vec3& arm, float risen) const {
    const Vec3 level{arm.x, 0.0f, arm.z};
    const float across = glm::length(level);
    if (risen == 0.0f || across < 1e-3f) return arm;
    const float elevation = std::atan2(arm.y, across) * DegreesPerRadian;
    const float goal = risen > 0.0f ? steepest : 0.0f;
    if (risen > 0.0f ? elevation >= goal : elevation <= goal) return arm;
    const float raised = Blend(elevation, goal, std::abs(risen)) / DegreesPerRadian;
    return (level / across * std::cos(raised) + Axis::Up * std::sin(raised)) * glm::length(arm);
}

/// How much of the way along `arm` keeps `margin` from every solid once climbed all the way to `steepest`.
float LineOfSight::ClimbedShare(const Vec3& pivot, const Vec3& arm) const {
    return LiftedShare(pivot, Lifted(arm, 1.0f));
}

/// How much of the way to the lifted `arm` keeps `margin` from every solid: along it, or else all of it if
/// the camera can climb straight up and then cross over, as it can beside a wall that the way grazes.
float LineOfSight::LiftedShare(const Vec3& pivot, const Vec3& arm) const {
    const float along = WayTo(pivot, arm).share;
    if (along >= Open || arm.y <= 0.0f) return along;
    const Vec3 climb = Axis::Up * arm.y;
    const bool isOpenOver =
        WayTo(pivot, climb).share >= Open && WayTo(pivot + climb, arm - climb).share >= Open;
    return isOpenOver ? 1.0f : along;
}

Vec3 LineOfSight::PivotAbove(const Pose& target) const {
    const auto roof = Solids::Sweep(target.position, margin, Axis::Up, lift, solidLayers);
    Vec3 pivot = target.position + Axis::Up * (roof ? std::max(0.0f, roof->distance - Skin) : lift);
    // A wall that the target leans on, or that leans over it, grazes every way along it. A camera that
    // swings gets round that; one that circles of its own accord cannot, so its pivot stands off by what it
    // lacks of `margin`, towards the target's other side.
    if (widestSwing > 0.0f) return pivot;
    const Vec3 across = Normalized(ProjectOnPlane(target.rotation * Axis::Right, Axis::Up));
    for (const float side : {1.0f, -1.0f}) {
        if (const auto wall = Solids::Sweep(pivot, margin, across * side, margin, solidLayers))
            pivot -= across * side * (margin - wall->distance);
    }
    return pivot;
}

/// How much of `arm`, from `pivot`, keeps `margin` from every solid, and from which side what shuts it comes.
LineOfSight::Way LineOfSight::WayTo(const Vec3& pivot, const Vec3& arm) const {
    // A solid met more than this far round from straight ahead is grazed, not run into.
    constexpr float GrazingCosine = 0.7f;
    const float length = glm::length(arm);
    if (length < 1e-3f) return {};
    const Vec3 direction = arm / length;
    const auto touch = Solids::Sweep(pivot, margin, direction, length, solidLayers);
    if (!touch) return {};
    const Vec3 towardsTouch = touch->point - (pivot + direction * touch->distance);
    const float ahead = glm::dot(towardsTouch, direction);
    const float right = glm::dot(towardsTouch, glm::cross(Axis::Up, direction));
    const bool isGrazed = ahead < GrazingCosine * margin && std::abs(right) > 1e-3f;
    const bool isRoofed = glm::dot(towardsTouch, Axis::Up) > GrazingCosine * margin;
    return {Clamp01((touch->distance - Skin) / length), isGrazed ? std::copysign(1.0f, right) : 0.0f,
            isRoofed};
}

/// The way from the target to the camera `foresight` seconds on, if it keeps turning and stretching as it
/// did this frame. Only the way is foreseen, not the target's travel, which carries the camera along.
Vec3 LineOfSight::Foreseen(const Vec3& arm, float seconds) const {
    constexpr float Farthest = 2.0f;  // Metres in a frame: a jump further than this is a cut, not a motion.
    const Vec3 change = arm - *lastArm_;
    return glm::length(change) <= Farthest ? arm + change * (foresight / seconds) : arm;
}

}  // namespace Engine
