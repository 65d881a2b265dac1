/*
 * Builds the matrix from world to clip space, left-handed and with depths from -1 to 1.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 View::Matrix(float aspect) const {
    const float near = std::clamp(nearPlane, 0.01f, 1e4f);
    // Stays a metre or more beyond near: 5 and 2 become 5 and 6.
    const float far = std::clamp(farPlane, near + 1.0f, 1e5f);
    const float size = orthographicSize;
    const float angle = glm::radians(std::clamp(fieldOfView, 1.0f, 170.0f));
    const Mat4 lens = size > 0.0f ? glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, near, far)
                                  : glm::perspectiveLH_NO(angle, aspect, near, far);
    // Undoes the pose: first the position, then the rotation.
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

}  // namespace Engine
