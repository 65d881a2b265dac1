/*
 * Cuts each quad into the triangles 0-1-2 and 0-2-3, and lets consecutive quads with equal brushes
 * share a batch, which keeps the order.
 */
#include "engine/render/overlay/overlay.h"

namespace Engine {

void Overlay::Add(const Brush& brush, const std::array<Vertex, 4>& corners) {
    if (batches.empty() || batches.back().brush != brush) batches.push_back({brush});
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back(corners[corner]);
        ++batches.back().vertexCount;
    }
}

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
    hidesScene = false;
}

}  // namespace Engine
