/*
 * Converts vectors and rotations between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace Engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Quat's constructor takes w first, whereas btQuaternion's takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Engine
