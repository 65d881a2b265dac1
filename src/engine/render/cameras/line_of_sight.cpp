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

/// How many climbs are tried to bring the foot of the target into sight, evenly spaced up to the steepest.
constexpr int ClimbSteps = 3;

/// Metres kept between the line to the foot of the target and any solid: enough that the edge of what
/// the line passes does not cut into the picture of the target.
constexpr float FootClearance = 0.1f;

/// Degrees a second at which a held camera goes back round the open side: slower than a finish orbit's
/// sweep, so that the view turns rather than spins.
constexpr float HeldReturn = 90.0f;

}  // namespace

void LineOfSight::Describe(Type<LineOfSight>& type) {
    type.Field("going", &LineOfSight::going)
        .Tooltip(
            "Chases: kept behind the target by its body, it swings aside from a solid. Circles: it goes "
            "round "
            "the target of its own accord, and holds where its way is shut.");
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
        .Tooltip("Degrees round the target that a chase may swing to an open way before it climbs.");
    type.Field("steepest", &LineOfSight::steepest)
        .Range(0.0f, 89.0f)
        .Tooltip(
            "Degrees above the level to which the camera climbs when the way is shut close to the target.");
    type.Field("nearest", &LineOfSight::nearest)
        .Range(0.0f, 20.0f)
        .Tooltip(
            "Metres of open way below which an orbit looks from another point of its circle rather than "
            "come in; 0 to always come in.");
    type.Field("inDamping", &LineOfSight::inDamping).Range(0.0f, 2.0f);
    type.Field("outDamping", &LineOfSight::outDamping).Range(0.0f, 2.0f);
    type.Field("solidLayers", &LineOfSight::solidLayers);
    type.Field("meetsDrawn", &LineOfSight::meetsDrawn)
        .Tooltip(
            "Whether what is drawn without a collider stands in the way too: for a camera that goes slowly "
            "round posts and signs, not for one that rushes past them, which would dive in at each.");
}

Vec3 LineOfSight::Clear(const Vec3& pivot, const Vec3& foot, const Vec3& wanted, float seconds) {
    // A frame casts in this order: the way where the body puts the camera, now and as foreseen; the swings
    // tried, or what a camera that holds tries of its circle; the way swung; what a climb would open, and
    // whether the foot of the target is in sight or a climb would bring it into sight; and the way as far
    // as the camera has climbed.
    const Vec3 arm = wanted - pivot;
    const float turn =
        lastArm_ ? std::remainder(CameraBody::HeadingOf(arm) - CameraBody::HeadingOf(*lastArm_), 360.0f)
                 : 0.0f;
    const auto lookAlong = [&](const Vec3& along) { return Look{along, WayTo(pivot, along)}; };
    NowAndAhead<Look> looks = NowAndAhead<Vec3>{arm, Foreseen(arm, seconds)}.Each(lookAlong);

    // A solid that grazes the way, now or as foreseen, swings the camera round the target away from it; a
    // camera that does not swing holds where its way is open instead.
    if (going == Going::Circles) {
        if (std::abs(turn) > 1e-3f) circling_ = std::copysign(1.0f, turn);
        held_ = NextHold(pivot, arm, turn, OwnWayOf(pivot, looks), seconds);
        swung_ = held_ ? std::remainder(*held_ - CameraBody::HeadingOf(arm), 360.0f) : 0.0f;
    } else {
        const Way& shut = looks.now.way.share < Open ? looks.now.way : looks.Ahead().way;
        const float swing = shut.share < Open ? OpenSwing(pivot, arm, -shut.grazedSide) : 0.0f;
        swung_ = Eased(swung_, swing, std::abs(swing) > std::abs(swung_), seconds);
    }
    // A held camera does not go where its body goes, so it has no motion of its own to foresee.
    if (held_) looks.ahead.reset();
    if (swung_ != 0.0f) {
        const Quat swing = AngleAxis(swung_, Axis::Up);
        looks = looks.Each([&](const Look& look) { return lookAlong(swing * look.arm); });
    }

    const Way& shut = looks.now.way.share < looks.Ahead().way.share ? looks.now.way : looks.Ahead().way;
    const float rise = Rise(pivot, foot, looks.now.arm, shut);
    risen_ = Eased(risen_, rise, std::abs(rise) > std::abs(risen_), seconds);
    const NowAndAhead<Look> lifted = looks.Each([&](const Look& look) {
        const std::optional<Vec3> liftedArm = Lifted(look.arm, risen_);
        return liftedArm ? Look{*liftedArm, {.share = LiftedShare(pivot, *liftedArm)}} : look;
    });

    const float goal = std::min(lifted.now.way.share, lifted.Ahead().way.share);
    share_ = std::min(Eased(share_, goal, goal < share_, seconds), lifted.now.way.share);
    lastArm_ = arm;
    return pivot + lifted.now.arm * share_;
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

/// Of the climb to `steepest`, how far the camera is to go up along `arm`, where `shut` is the more shut of
/// its ways now and as foreseen; below 0, of the way down to the level, to look along under a roof. A way
/// shut close to the target lifts the camera to look down over what shuts it, where that opens more of it:
/// all the way once two thirds of it are shut. A low solid that hides the target's `foot` lifts it just
/// enough to look over, unless the camera circles of its own accord: that one passes a low solid within
/// moments, and a climb for it would take it up into what its circle comes to next. A held camera looks
/// from its own height, where its way was found open.
float LineOfSight::Rise(const Vec3& pivot, const Vec3& foot, const Vec3& arm, const Way& shut) const {
    const float rise = Clamp01(1.5f * (1.0f - shut.share));
    if (shut.isRoofed) return -rise;
    if (held_) return 0.0f;
    const float climb = rise > 0.0f && ClimbedShare(pivot, arm) > shut.share ? rise : 0.0f;
    if (going == Going::Circles) return climb;
    return std::max(climb, FootRise(pivot, foot, arm));
}

/// The least of a third, two thirds or all of the climb to `steepest` from which `foot` is in sight along
/// `arm`, with the way there open; 0 where it is in sight already, or no climb brings it into sight.
float LineOfSight::FootRise(const Vec3& pivot, const Vec3& foot, const Vec3& arm) const {
    if (IsFootInSight(foot, pivot + arm)) return 0.0f;
    for (int step = 1; step <= ClimbSteps; ++step) {
        const float risen = static_cast<float>(step) / ClimbSteps;
        const std::optional<Vec3> lifted = Lifted(arm, risen);
        if (!lifted) break;
        if (IsFootInSight(foot, pivot + *lifted) && LiftedShare(pivot, *lifted) >= Open) return risen;
    }
    return 0.0f;
}

/// Whether nothing stands between `foot` and an eye at `eye`, by `FootClearance` either side of the line.
bool LineOfSight::IsFootInSight(const Vec3& foot, const Vec3& eye) const {
    const Vec3 way = eye - foot;
    const float length = glm::length(way);
    return length < 1e-3f || !Sweep(foot, FootClearance, way / length, length);
}

/// What the hold is to ask of the way along `arm` and as foreseen, from the casts already made of them:
/// whether they are open to `nearest`, and failing that, whether a climb opens it.
LineOfSight::OwnWay LineOfSight::OwnWayOf(const Vec3& pivot, const NowAndAhead<Look>& looks) const {
    const auto isNearOpen = [&](const Look& look) {
        return look.way.share * glm::length(look.arm) >= nearest;
    };
    const bool isOpenNow = isNearOpen(looks.now);
    const bool isOpen = (isOpenNow && isNearOpen(looks.Ahead())) ||
                        ClimbedShare(pivot, looks.now.arm) * glm::length(looks.now.arm) >= nearest;
    return {isOpenNow, isOpen};
}

/// Degrees of heading from which a camera that does not swing is to look along `arm` after this frame, in
/// which its body turned by `turn` degrees; none where it is to look from where its body puts it. While
/// its own way is open, level or climbed, it does; once it is shut, the camera holds at the last open
/// heading it had, then goes back against the way its body circles, at `HeldReturn`, for as long as the way
/// there stays open, until it meets its body coming out of the shut side.
std::optional<float> LineOfSight::NextHold(const Vec3& pivot, const Vec3& arm, float turn, const OwnWay& own,
                                           float seconds) const {
    const float heading = CameraBody::HeadingOf(arm);
    std::optional<float> held = held_;
    if (!held) {
        if (own.isOpen) return {};
        // Where the way is about to shut the camera stays where it is; where it has shut, where it was.
        const float last = heading - turn;
        held = own.isOpenNow                  ? heading
               : IsNearOpen(pivot, arm, last) ? last
                                              : NearestOpen(pivot, arm, heading);
        if (!held) return {};
    }

    // Met: in this frame the body came `turn` nearer the held point and the camera was to go `step` back
    // towards it, so the two have crossed where the held point lies at most `step` ahead of the body or at
    // most `turn` behind it. `Rounding` keeps a meeting exactly at the end of the turn a meeting: one that
    // began to hold where its body was, with its way back shut, meets it there as the way ahead clears.
    constexpr float Rounding = 1e-3f;  // Degrees, more than the float sums of headings lose.
    const float step = HeldReturn * seconds;
    const float ahead = std::remainder(circling_ * (*held - heading), 360.0f);
    if (own.isOpen && ahead <= step && ahead > -std::abs(turn) - Rounding) return {};
    // Where the way back is shut too, the camera waits there for its body; where even the point it waits at
    // has shut, as when the target moves, it goes to the nearest that is open.
    const float back = *held - circling_ * step;
    if (IsNearOpen(pivot, arm, back)) return back;
    if (IsNearOpen(pivot, arm, *held)) return held;
    return NearestOpen(pivot, arm, *held);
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
/// to the level; none where it does not move, being level or already beyond where it is to go.
std::optional<Vec3> LineOfSight::Lifted(const Vec3& arm, float risen) const {
    const Vec3 level{arm.x, 0.0f, arm.z};
    const float across = glm::length(level);
    if (risen == 0.0f || across < 1e-3f) return {};
    const float elevation = std::atan2(arm.y, across) * DegreesPerRadian;
    const float goal = risen > 0.0f ? steepest : 0.0f;
    if (risen > 0.0f ? elevation >= goal : elevation <= goal) return {};
    const float raised = Blend(elevation, goal, std::abs(risen)) / DegreesPerRadian;
    return (level / across * std::cos(raised) + Axis::Up * std::sin(raised)) * glm::length(arm);
}

/// How much of the way along `arm` keeps `margin` from every solid once climbed all the way to `steepest`.
float LineOfSight::ClimbedShare(const Vec3& pivot, const Vec3& arm) const {
    return LiftedShare(pivot, Lifted(arm, 1.0f).value_or(arm));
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
    const auto roof = Sweep(target.position, margin, Axis::Up, lift);
    Vec3 pivot = target.position + Axis::Up * (roof ? std::max(0.0f, roof->distance - Skin) : lift);
    // A wall that the target leans on, or that leans over it, grazes every way along it. A camera that
    // swings gets round that; one that circles of its own accord cannot, so its pivot stands off by what it
    // lacks of `margin`, towards the target's other side.
    if (going == Going::Chases) return pivot;
    const Vec3 across = Normalized(ProjectOnPlane(target.rotation * Axis::Right, Axis::Up));
    for (const float side : {1.0f, -1.0f}) {
        // A ray: a ball that starts within `margin` of the wall would not see it.
        if (const auto wall = Sweep(pivot, 0.0f, across * side, margin))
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
    const auto touch = Sweep(pivot, margin, direction, length);
    if (!touch) return {};
    const Vec3 towardsTouch = touch->point - (pivot + direction * touch->distance);
    const float ahead = glm::dot(towardsTouch, direction);
    const float right = glm::dot(towardsTouch, glm::cross(Axis::Up, direction));
    const bool isGrazed = ahead < GrazingCosine * margin && std::abs(right) > 1e-3f;
    const bool isRoofed = glm::dot(towardsTouch, Axis::Up) > GrazingCosine * margin;
    return {Clamp01((touch->distance - Skin) / length), isGrazed ? std::copysign(1.0f, right) : 0.0f,
            isRoofed};
}

/// The first solid that a ball of `radius` meets from `origin` along the unit `direction` within `length`.
std::optional<SolidTouch> LineOfSight::Sweep(const Vec3& origin, float radius, const Vec3& direction,
                                             float length) const {
    return Solids::Sweep(origin, radius, direction, length, solidLayers,
                         meetsDrawn ? Drawn::Meet : Drawn::Ignore);
}

/// The way from the target to the camera `foresight` seconds on, if it keeps turning and stretching as it
/// did this frame; none where there is no motion to go by. Only the way is foreseen, not the target's
/// travel, which carries the camera along.
std::optional<Vec3> LineOfSight::Foreseen(const Vec3& arm, float seconds) const {
    constexpr float Farthest = 2.0f;  // Metres in a frame: a jump further than this is a cut, not a motion.
    if (!lastArm_ || seconds <= 0.0f) return {};
    const Vec3 change = arm - *lastArm_;
    if (glm::length(change) > Farthest) return {};
    return arm + change * (foresight / seconds);
}

Vec3 LineOfSight::FootOf(const Pose& target, const Bounds& body, const Vec3& wanted) {
    constexpr float Low = 0.25f;  // Of the body's height, above its bottom.
    if (body.min.x > body.max.x) return target.position;
    Vec3 foot = glm::clamp(target.ToLocal(wanted), body.min, body.max);
    foot.y = body.min.y + Low * body.Size().y;
    return target.ToWorld(foot);
}

}  // namespace Engine
