/*
 * Keeps heights row by row on a grid, reads them between points and lowers them. Sample works on
 * the same triangles that TrianglesOf returns, so its heights agree with a surface built from
 * those. Each direction has one more point than cells, which is why the last cell begins at
 * `columns_ - 2` or `rows_ - 2`.
 */
#include "engine/mesh/landscape/height_field.h"

#include <algorithm>

#include "engine/scene/files/content_error.h"

namespace Engine {

HeightField::HeightField(Vec2 min, Vec2 max, float cell, float value) : min_(min), cell_(cell) {
    constexpr float MostPoints = 250'000.0f;
    // A width of 10 with cells of 4 gives 3 cells and so 4 points. Even an empty rectangle gets
    // one cell, which CellAt needs for its clamp.
    const Vec2 points = glm::max(glm::ceil((max - min) / cell), 1.0f) + 1.0f;
    // Checked while still a float, before anything is allocated. The negated form also refuses
    // NaN.
    if (!(points.x * points.y <= MostPoints)) throw ContentError("has more than {} cells", MostPoints);
    columns_ = RoundToInt(points.x);
    rows_ = RoundToInt(points.y);
    values_.assign(IndexOf(0, rows_), value);
}

Vec2 HeightField::PlaceOf(int column, int row) const {
    return {min_.x + static_cast<float>(column) * cell_, min_.y + static_cast<float>(row) * cell_};
}

glm::ivec2 HeightField::CellAt(Vec2 place) const {
    return {std::clamp(FloorToInt((place.x - min_.x) / cell_), 0, columns_ - 2),
            std::clamp(FloorToInt((place.y - min_.y) / cell_), 0, rows_ - 2)};
}

std::array<HeightField::Triangle, 2> HeightField::TrianglesOf(int column, int row) const {
    const auto corner = [&](int right, int ahead) {
        const Vec2 place = PlaceOf(column + right, row + ahead);
        return Vec3(place.x, At(column + right, row + ahead), place.y);
    };
    std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    // Starting one corner later moves the shared diagonal to the other pair of corners. The
    // winding stays the same, and the middle corner of each half is still the right angle, as
    // Sample requires.
    if ((column + row) % 2 == 1) std::ranges::rotate(corners, corners.begin() + 1);
    return {{{corners[0], corners[1], corners[2]}, {corners[2], corners[3], corners[0]}}};
}

float HeightField::Sample(Vec2 place) const {
    const glm::ivec2 cell = CellAt(place);
    const Vec2 inside = glm::clamp(place, PlaceOf(cell.x, cell.y), PlaceOf(cell.x + 1, cell.y + 1));
    // A triangle's middle corner is its right angle, and the nearer of those two tells the half.
    const auto offsetFrom = [&](const Triangle& half) {
        return Vec3(inside.x - half[1].x, 0, inside.y - half[1].z);
    };
    const auto halves = TrianglesOf(cell.x, cell.y);
    const Triangle& half =
        halves[LengthSquared(offsetFrom(halves[0])) <= LengthSquared(offsetFrom(halves[1])) ? 0 : 1];
    const auto riseAlong = [&](const Vec3& leg) {
        // The offset has no height, so the dot product over the squared cell size is the share of
        // the leg covered. Halfway along a leg that rises 3, this adds 1.5.
        return leg.y * glm::dot(offsetFrom(half), leg) / (cell_ * cell_);
    };
    return half[1].y + riseAlong(half[0] - half[1]) + riseAlong(half[2] - half[1]);
}

void HeightField::Press(Vec2 centre, float radius, float value, float rise) {
    const glm::ivec2 first = CellAt(centre - radius);
    // CellAt names a cell by its first point, so one more is needed to reach the points on its far
    // side.
    const glm::ivec2 last = CellAt(centre + radius) + 1;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 place = PlaceOf(column, row);
            const float distance = std::hypot(place.x - centre.x, place.y - centre.y);
            if (distance <= radius) At(column, row) = std::min(At(column, row), value + rise * distance);
        }
    }
}

void HeightField::LimitRise(float rise) {
    const float straight = rise * cell_;
    const float diagonal = straight * std::sqrt(2.0f);
    // One pass from each end, each looking at the neighbours that it has already been to.
    for (const int way : {1, -1}) {
        // With a limit of 1 between neighbours, the forward pass turns 0, 5, 5 into 0, 1, 2 but
        // leaves 5, 5, 0 alone; the backward pass makes that 2, 1, 0.
        for (int i = 0, count = columns_ * rows_; i < count; ++i) {
            const int index = way > 0 ? i : count - 1 - i;
            const int column = index % columns_;
            const int row = index / columns_;
            float& value = At(column, row);
            const auto limitBy = [&](int x, int z, float step) {
                if (x >= 0 && x < columns_ && z >= 0 && z < rows_) value = std::min(value, At(x, z) + step);
            };
            limitBy(column - way, row, straight);
            limitBy(column, row - way, straight);
            limitBy(column - 1, row - way, diagonal);
            limitBy(column + 1, row - way, diagonal);
        }
    }
}

}  // namespace Engine
