#pragma once

#include <array>

#include "engine/scene/assets/asset.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// How the values of two touching materials make one. Where their modes differ, the later one counts.
enum class CombineMode { Average, Minimum, Multiply, Maximum };

constexpr auto EnumNames(CombineMode) {
    return std::array{"Average", "Minimum", "Multiply", "Maximum"};
}

/// How a surface grips and bounces. Whoever makes one in code may keep changing it while it is in use.
class PhysicsMaterial : public Asset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    float bounciness = 0.0f;  ///< 0 to 1.
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;

    float FrictionAgainst(const PhysicsMaterial& other, bool isSliding) const;
    float BouncinessAgainst(const PhysicsMaterial& other) const;
};

}  // namespace Engine
