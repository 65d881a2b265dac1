#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A number at each point of a square grid that lies level. A Vec2 here is (x, z).
class HeightField {
public:
    using Triangle = std::array<Vec3, 3>;

    HeightField() = default;

    /// Covers at least the rectangle. Throws a ContentError if that takes too many points.
    HeightField(Vec2 min, Vec2 max, float cell, float value);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    float& At(int column, int row) { return values_[IndexOf(column, row)]; }
    float At(int column, int row) const { return values_[IndexOf(column, row)]; }
    Vec2 PlaceOf(int column, int row) const;

    /// The two halves of the cell that begins at that point, facing up. The diagonals alternate.
    std::array<Triangle, 2> TrianglesOf(int column, int row) const;

    /// On those triangles; beyond the grid, at its edge.
    float Sample(Vec2 place) const;

    /// Lowers each point within `radius` to at most `value`, plus `rise` for each metre from `centre`.
    void Press(Vec2 centre, float radius, float value, float rise = 0.0f);

    /// Lowers points until none stands more than `rise` a metre above a neighbour.
    void LimitRise(float rise);

private:
    std::size_t IndexOf(int column, int row) const {
        return static_cast<std::size_t>(row * columns_ + column);
    }
    glm::ivec2 CellAt(Vec2 place) const;

    Vec2 min_;
    float cell_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<float> values_;
};

}  // namespace Engine
