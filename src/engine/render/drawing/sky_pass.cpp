/*
 * Draws the dome lost in fog and then the ornaments clear of it, through a view that takes over
 * the rotation and field of view but not the position, so that the sky stays equally far.
 */
#include "engine/render/drawing/sky_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/drawing/sky_meshes.h"

namespace Engine {

SkyPass::SkyPass() {
    dome_.Upload(SkyDome());
}

void SkyPass::Draw(const ViewSetup& setup, SurfacePainter& painter) {
    if (ornamentsAir_ != setup.air) {
        ornaments_.Upload(SkyOrnaments(setup.air));
        ornamentsAir_ = setup.air;
    }
    const View fromOrigin{
        .rotation = setup.view.rotation, .fieldOfView = setup.view.fieldOfView, .showsSky = false};
    ViewSetup sky(fromOrigin, setup.aspect, setup.air);
    // Everything lands at the far depth, so with GL_LEQUAL the sky passes only where nothing
    // nearer was drawn.
    glDepthRangef(1.0f, 1.0f);

    sky.fogPlane = {0, 0, 0, 1};  // Everything is lost in it.
    painter.Begin(sky);
    painter.Draw(Model{&dome_, &Material::Plain()});

    sky.fogPlane = {};
    painter.Begin(sky);
    painter.Draw(Model{&ornaments_, &Material::Film()});
    glDepthRangef(0.0f, 1.0f);
}

}  // namespace Engine
