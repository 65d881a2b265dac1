#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Keeps solids from standing between the VirtualCamera beside it and what that camera follows. Where its
/// way to the target is shut, the camera first swings round the target to the nearest open way, if one is
/// near enough; failing that it climbs the more the nearer the target the way is shut, to look down over
/// what shuts it where climbing opens more of the way, or under a roof comes down to look along below it, and
/// comes in along the way in front of whatever still stands between. It goes back as the way clears. It looks
/// ahead along its own motion and starts to move before a solid reaches the line, so that it does not snap. A
/// camera that circles of its own accord does not swing; where its way is shut nearer than `nearest` even
/// once climbed, it holds at its own height at the last point of its circle from which the way was open and
/// goes back round the open side to meet its body.
class LineOfSight : public Component {
public:
    static void Describe(Type<LineOfSight>& type);

    /// The point from which the way to the camera is kept clear: `lift` above `target`, or lower where a
    /// roof leaves no room for `margin` above that; and, for a camera that does not swing, `margin` from a
    /// wall beside the target.
    Vec3 PivotAbove(const Pose& target) const;

    /// Where the camera may stand, no farther from `pivot` than `wanted` is. `pivot` is a point of the
    /// target, `wanted` where the camera's body would put it.
    Vec3 Clear(const Vec3& pivot, const Vec3& wanted, float seconds);

    /// Starts afresh, with no memory of how far in the camera was or how it moved.
    void Cut() {
        lastArm_.reset();
        held_.reset();
        swung_ = 0.0f;
    }

    float lift = 1.0f;       ///< Metres above the target from which the line is kept clear.
    float margin = 0.6f;     ///< Metres kept between the camera, or the line, and any solid.
    float foresight = 0.3f;  ///< Seconds ahead that the camera looks for solids coming into its way.
    /// Degrees round the target that the camera may swing; 0 for a camera that circles of its own accord.
    float widestSwing = 40.0f;
    float steepest = 75.0f;  ///< Degrees above the level to which the camera climbs when its way is shut.
    /// Metres of open way, from the pivot, below which a camera that does not swing looks from another point
    /// of its circle; 0 for one that always comes in.
    float nearest = 0.0f;
    float inDamping = 0.1f;   ///< Seconds in which about two thirds of a move in are made.
    float outDamping = 0.5f;  ///< The same for a move back out.
    LayerMask solidLayers = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Scenery});

private:
    struct Way {
        float share = 1.0f;  ///< Of the way, that keeps `margin` from every solid.
        /// 1 if a solid grazes the way from its right, seen from above; -1 from its left; 0 if none does.
        float grazedSide = 0.0f;
        bool isRoofed = false;  ///< Whether what shuts it hangs above the way, to be looked under.
    };

    Way WayTo(const Vec3& pivot, const Vec3& arm) const;
    float OpenSwing(const Vec3& pivot, const Vec3& arm, float side) const;
    Vec3 Lifted(const Vec3& arm, float risen) const;
    float ClimbedShare(const Vec3& pivot, const Vec3& arm) const;
    float LiftedShare(const Vec3& pivot, const Vec3& arm) const;
    float Eased(float value, float goal, bool isComingIn, float seconds) const;
    float HeldSwing(const Vec3& pivot, const Vec3& arm, const Vec3& armAhead, float seconds);
    std::optional<float> NearestOpen(const Vec3& pivot, const Vec3& arm, float heading) const;
    bool IsNearOpen(const Vec3& pivot, const Vec3& arm, float heading) const;
    Vec3 Foreseen(const Vec3& arm, float seconds) const;

    float share_ = 1.0f;           ///< Of the way to where the camera is wanted, once swung and lifted.
    float swung_ = 0.0f;           ///< Degrees round the target, to the right seen from above.
    float risen_ = 0.0f;           ///< 0 to 1, of the climb to `steepest`; 0 to -1, of the way down to level.
    std::optional<Vec3> lastArm_;  ///< From the pivot to where the camera was wanted.
    std::optional<float> held_;    ///< Degrees of heading from which the camera looks while its way is shut.
    float circling_ = 1.0f;  ///< 1 while its body goes round to the right, seen from above; -1 to the left.
};

}  // namespace Engine
