#pragma once

#include <array>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/render/cameras/solids.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

/// How a camera with a LineOfSight goes round its target: as a chase, which its body keeps behind the
/// target and which may swing aside from a solid; or as an orbit, which circles the target of its own
/// accord and so does not swing, and may hold where its way is shut.
enum class Going { Chases, Circles };

constexpr auto EnumNames(Going) {
    return std::array{"Chases", "Circles"};
}

/// Keeps solids from standing between the VirtualCamera beside it and what that camera follows. Where its
/// way to the target is shut, the camera first swings round the target to the nearest open way, if one is
/// near enough; failing that it climbs the more the nearer the target the way is shut, to look down over
/// what shuts it where climbing opens more of the way, or under a roof comes down to look along below it, and
/// comes in along the way in front of whatever still stands between. Where a low solid hides the foot of the
/// target though the way stays open, it climbs just enough to look over it. It goes back as the way clears.
/// It looks ahead along its own motion and starts to move before a solid reaches the line, so that it does
/// not snap. A camera that circles of its own accord does not swing; where its way is shut nearer than
/// `nearest` even once climbed, it holds at its own height at the last point of its circle from which the
/// way was open and goes back round the open side to meet its body.
class LineOfSight : public Component {
public:
    static void Describe(Type<LineOfSight>& type);

    /// The point from which the way to the camera is kept clear: `lift` above `target`, or lower where a
    /// roof leaves no room for `margin` above that; and, for an orbit, `margin` from a wall beside the
    /// target.
    Vec3 PivotAbove(const Pose& target) const;

    /// Where the camera may stand, no farther from `pivot` than `wanted` is. `pivot` is a point of the
    /// target, `wanted` where the camera's body would put it, and `foot` the lowest point of the target's
    /// drawn body on the side that the camera looks from.
    Vec3 Clear(const Vec3& pivot, const Vec3& foot, const Vec3& wanted, float seconds);

    /// Starts afresh, with no memory of how far in the camera was or how it moved.
    void Cut() {
        lastArm_.reset();
        held_.reset();
        swung_ = 0.0f;
    }

    /// The point of `body`, a box in the space of `target`, low on the side towards `wanted`: a quarter of
    /// the way up from its bottom, nearest `wanted`.
    static Vec3 FootOf(const Pose& target, const Bounds& body, const Vec3& wanted);

    Going going = Going::Chases;
    float lift = 1.0f;          ///< Metres above the target from which the line is kept clear.
    float margin = 0.6f;        ///< Metres kept between the camera, or the line, and any solid.
    float foresight = 0.3f;     ///< Seconds ahead that the camera looks for solids coming into its way.
    float widestSwing = 40.0f;  ///< Degrees round the target that a chase may swing.
    float steepest = 75.0f;     ///< Degrees above the level to which the camera climbs when its way is shut.
    /// Metres of open way, from the pivot, below which an orbit looks from another point of its circle; 0
    /// for one that always comes in.
    float nearest = 0.0f;
    float inDamping = 0.1f;   ///< Seconds in which about two thirds of a move in are made.
    float outDamping = 0.5f;  ///< The same for a move back out.
    LayerMask solidLayers = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Scenery});
    /// Whether opaque surfaces drawn without a collider stand in the way too, as well as the colliders.
    bool meetsDrawn = false;

private:
    struct Way {
        float share = 1.0f;  ///< Of the way, that keeps `margin` from every solid.
        /// 1 if a solid grazes the way from its right, seen from above; -1 from its left; 0 if none does.
        float grazedSide = 0.0f;
        bool isRoofed = false;  ///< Whether what shuts it hangs above the way, to be looked under.
    };

    /// A way the camera may look along, from the pivot, and what stands in it.
    struct Look {
        Vec3 arm;
        Way way;
    };

    /// A reckoning for the camera's way as it is now and as it is foreseen to be; where nothing is
    /// foreseen, as for a camera that holds or one that has just started, the two are one, reckoned once.
    template <class T>
    struct NowAndAhead {
        T now;
        std::optional<T> ahead;

        const T& Ahead() const { return ahead ? *ahead : now; }

        /// `reckon` applied to each.
        template <class Reckon>
        auto Each(const Reckon& reckon) const -> NowAndAhead<decltype(reckon(now))> {
            return {reckon(now), ahead ? std::optional(reckon(*ahead)) : std::nullopt};
        }
    };

    /// What the way round the circle is like for a camera that does not swing, as cast this frame.
    struct OwnWay {
        bool isOpenNow = false;  ///< Open to `nearest` at the camera's own height, now.
        bool isOpen = false;     ///< Open to `nearest` now and as foreseen, or once climbed.
    };

    std::optional<SolidTouch> Sweep(const Vec3& origin, float radius, const Vec3& direction,
                                    float length) const;
    Way WayTo(const Vec3& pivot, const Vec3& arm) const;
    float OpenSwing(const Vec3& pivot, const Vec3& arm, float side) const;
    std::optional<Vec3> Lifted(const Vec3& arm, float risen) const;
    float Rise(const Vec3& pivot, const Vec3& foot, const Vec3& arm, const Way& shut) const;
    float FootRise(const Vec3& pivot, const Vec3& foot, const Vec3& arm) const;
    bool IsFootInSight(const Vec3& foot, const Vec3& eye) const;
    float ClimbedShare(const Vec3& pivot, const Vec3& arm) const;
    float LiftedShare(const Vec3& pivot, const Vec3& arm) const;
    float Eased(float value, float goal, bool isComingIn, float seconds) const;
    OwnWay OwnWayOf(const Vec3& pivot, const NowAndAhead<Look>& looks) const;
    std::optional<float> NextHold(const Vec3& pivot, const Vec3& arm, float turn, const OwnWay& own,
                                  float seconds) const;
    std::optional<float> NearestOpen(const Vec3& pivot, const Vec3& arm, float heading) const;
    bool IsNearOpen(const Vec3& pivot, const Vec3& arm, float heading) const;
    std::optional<Vec3> Foreseen(const Vec3& arm, float seconds) const;

    float share_ = 1.0f;           ///< Of the way to where the camera is wanted, once swung and lifted.
    float swung_ = 0.0f;           ///< Degrees round the target, to the right seen from above.
    float risen_ = 0.0f;           ///< 0 to 1, of the climb to `steepest`; 0 to -1, of the way down to level.
    std::optional<Vec3> lastArm_;  ///< From the pivot to where the camera was wanted.
    std::optional<float> held_;    ///< Degrees of heading from which the camera looks while its way is shut.
    float circling_ = 1.0f;  ///< 1 while its body goes round to the right, seen from above; -1 to the left.
};

}  // namespace Engine
