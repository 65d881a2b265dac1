/*
 * Sets face culling for a model: clockwise triangles are fronts, and a mirroring pose swaps the
 * side left out.
 */
#include "engine/render/drawing/model.h"

#include <GLES3/gl3.h>

#include "engine/mesh/mirrors.h"

namespace Engine {

void CullFacesOf(const Model& model, bool fronts) {
    (model.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(fronts != Mirrors(model.pose) ? GL_FRONT : GL_BACK);
}

}  // namespace Engine
