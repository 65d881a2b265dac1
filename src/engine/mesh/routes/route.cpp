/*
 * Turns a list of pieces into a path that can be asked for a pose at any distance. OnLoaded walks
 * the pieces once, storing a joint with distance and bearing where each begins and, through Lay,
 * marks with positions less than two metres apart. PoseAt takes the mark that MarkAt finds and
 * works out the short rest of the way from it. Places, poses beside the road, gaps and nearest
 * distances all rest on these tables, so OnLoaded has to run before them.
 */
#include "engine/mesh/routes/route.h"

#include <algorithm>
#include <charconv>

#include "engine/mesh/expect_within.h"

namespace Engine {
namespace {

constexpr float MarkSpacing = 2.0f;  // Metres, at most.
constexpr float LongestRoute = 20'000.0f;

/// Reads "+12.5" or "-3".
std::optional<float> SignedMetres(std::string_view text) {
    // std::from_chars reads a minus sign but refuses a plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    float metres = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), metres);
    // Comparing `end` refuses trailing text, as in "12m". The last test refuses "inf" and "nan",
    // which std::from_chars accepts as numbers.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(metres);
    return isNumber ? std::optional(metres) : std::nullopt;
}

}  // namespace

void Route::Describe(Type<Route>& type) {
    type.Field("start", &Route::start);
    type.Field("heading", &Route::heading);
    type.Field("width", &Route::width);
    type.Field("pieces", &Route::pieces).Required();
}

void Route::OnLoaded() {
    ExpectWithin("start", glm::length(start), 0.0f, LongestRoute);
    ExpectWithin("heading", heading, -360.0f, 360.0f);
    ExpectWithin("width", width, 0.1f, 10.0f);
    Bearing bearing{.heading = heading, .width = width};
    Vec3 position = start;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const RoutePiece& piece = pieces[i];
        // Has to come before Lay: the divisions by length there and in Eased rely on the minimum
        // that Check enforces.
        Within([&] { return NameOfPiece(i); }, [&] { piece.Check(); });
        // The search always succeeds, since the piece itself is in the list. If it stops at
        // another element, an earlier piece already has the name.
        if (!piece.name.empty() && &*std::ranges::find(pieces, piece.name, &RoutePiece::name) != &piece)
            throw ContentError("two pieces are named '{}'", piece.name);

        // The joint goes in first because Lay reads joints_[i]. Until the piece's length is added
        // below, length_ is the distance at which the piece begins.
        joints_.push_back({length_, bearing});
        position = Lay(i, position);
        bearing = piece.Exit(bearing);
        length_ += piece.length;
        if (length_ > LongestRoute) throw ContentError("is longer than {} m", LongestRoute);
    }
}

Vec3 Route::Lay(std::size_t index, Vec3 position) {
    const RoutePiece& piece = pieces[index];
    // One more than the whole spacings that fit, so steps stay below MarkSpacing: 10 m gives 6
    // marks, 1.67 m apart. The piece's end gets no mark of its own; the next piece's first mark
    // lies there.
    const int count = FloorToInt(piece.length / MarkSpacing) + 1;
    const float step = piece.length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float metres = step * static_cast<float>(i);
        marks_.push_back({joints_[index].distance + metres, position, index});
        // PoseAt takes the same kind of step from a mark, so poses just short of the next mark run
        // into it without a jump.
        position += piece.Travel(joints_[index].bearing, metres, metres + step);
    }
    return position;
}

float Route::DistanceOf(std::string_view place) const {
    // Without a sign the whole text is the name. "leap-20" splits at 4 into "leap" and -20, which
    // works because RoutePiece::Check keeps both signs out of names.
    const std::size_t sign = std::min(place.find_first_of("+-"), place.size());
    const auto metres = sign < place.size() ? SignedMetres(place.substr(sign)) : 0.0f;
    if (!metres) throw ContentError("expected a place such as \"start+20\", not '{}'", place);
    return std::clamp(DistanceOfName(place.substr(0, sign)) + *metres, 0.0f, length_);
}

float Route::DistanceOfName(std::string_view name) const {
    if (name == "start") return 0.0f;
    if (name == "end") return length_;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].name.empty()) continue;
        if (name == pieces[i].name) return joints_[i].distance;
        // Cannot be mistaken for another piece's name, as names may not contain a dot.
        if (name == pieces[i].name + ".end") return joints_[i].distance + pieces[i].length;
    }
    throw ContentError("the route has no piece '{}'", name);
}

const Route::Mark& Route::MarkAt(float distance) const {
    // Finds the last mark at or before the distance. Searching from the second mark on means that
    // stepping back by one never leaves the list, even for a negative distance.
    const auto mark =
        std::ranges::upper_bound(marks_.begin() + 1, marks_.end(), distance, {}, &Mark::distance) - 1;
    // With road up to 100 and a gap from there to 130, distance 100 finds the gap's first mark, so
    // the road's last mark is returned instead. At 130 the next piece's own mark is found, and no
    // correction is needed.
    const bool isLip = mark != marks_.begin() && distance == mark->distance && !pieces[(mark - 1)->piece].gap;
    return isLip && pieces[mark->piece].gap ? *(mark - 1) : *mark;
}

Pose Route::PoseAt(float distance) const {
    const Mark& mark = MarkAt(distance);
    const Joint& joint = joints_[mark.piece];
    const RoutePiece& piece = pieces[mark.piece];
    // Holds distances beyond the route at its ends, and keeps rounding from leading outside the
    // piece.
    const float metres = std::clamp(distance - joint.distance, 0.0f, piece.length);
    const Bearing bearing = piece.BearingAt(joint.bearing, metres);
    return {mark.position + piece.Travel(joint.bearing, mark.distance - joint.distance, metres),
            bearing.Rotation(),
            {bearing.width, 1.0f, 1.0f}};
}

Pose Route::PoseBeside(float distance, Vec2 offset, bool upright) const {
    const Pose road = PoseAt(distance);
    const Quat rotation =
        upright ? LookRotation(ProjectOnPlane(road.rotation * Axis::Forward, Axis::Up)) : road.rotation;
    // The sideways step uses the road's full pose, width included, even for an upright thing, so
    // its foot stays on the banked surface. Only the height follows the chosen rotation, and it is
    // not scaled.
    return {road.ToWorld(Axis::Right * offset.x) + rotation * Axis::Up * offset.y, rotation};
}

std::vector<Route::Stretch> Route::RoadWithin(Stretch whole) const {
    std::vector<Stretch> roads;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float from = std::max(whole.from, joints_[i].distance);
        const float to = std::min(whole.to, joints_[i].distance + pieces[i].length);
        if (pieces[i].gap || from >= to) continue;
        // Starts a new stretch only after a gap; otherwise the line below lengthens the last one.
        // With road to 100, a gap to 130 and two road pieces to 200 and 300, asking for 50 to 250
        // gives 50 to 100 and 130 to 250.
        if (roads.empty() || pieces[i - 1].gap) roads.push_back({from, to});
        roads.back().to = to;
    }
    return roads;
}

float Route::NearestDistance(const Vec3& point) const {
    const Mark* nearest = &marks_.front();
    float least = std::numeric_limits<float>::max();
    // Every third mark is enough for a first guess, as those lie less than 6 m apart and the loop
    // below refines it.
    for (std::size_t i = 0; i < marks_.size(); i += 3) {
        const float squared = LengthSquared(marks_[i].position - point);
        if (squared < least) nearest = &marks_[i];
        least = std::min(least, squared);
    }
    float distance = nearest->distance;
    for (int refinement = 0; refinement < 3; ++refinement) {
        // The local z is how far ahead along the road the point lies. The limit of 4 m a round
        // keeps a point far off a bend from throwing the guess away from the mark that was found.
        distance += std::clamp(PoseAt(distance).ToLocal(point).z, -2 * MarkSpacing, 2 * MarkSpacing);
        distance = std::clamp(distance, 0.0f, length_);
    }
    return distance;
}

std::string Route::NameOfPiece(std::size_t index) const {
    if (!pieces[index].name.empty()) return fmt::format("piece '{}'", pieces[index].name);
    // Searches backwards from the piece just before this one: for index 16 of 21 the start is
    // rbegin + 5, which is piece 15. For index 0 it is rend, so nothing is found.
    const auto named =
        std::find_if(pieces.rbegin() + static_cast<std::ptrdiff_t>(pieces.size() - index), pieces.rend(),
                     [](const RoutePiece& piece) { return !piece.name.empty(); });
    const std::string after = named == pieces.rend() ? "" : fmt::format(", after '{}'", named->name);
    return fmt::format("piece {} of {} (unnamed{})", index + 1, pieces.size(), after);
}

std::string Route::PlaceOf(float distance) const {
    const std::size_t piece = MarkAt(distance).piece;
    return fmt::format("{:.1f} m along the route, {:.1f} m into {}", distance,
                       distance - joints_[piece].distance, NameOfPiece(piece));
}

std::optional<float> Route::LowestWithin(const Vec3& point, float radius) const {
    std::optional<float> lowest;
    for (std::size_t i = 0; i < marks_.size();) {
        const Vec3& position = marks_[i].position;
        // Measured over the ground, where neighbouring marks are less than 2 m apart. At 25 m
        // outside, 12 marks can be skipped, since they cover less than 24 m; inside the circle the
        // loop goes on mark by mark.
        const float outside = std::hypot(position.x - point.x, position.z - point.z) - radius;
        if (outside <= 0.0f) lowest = std::min(lowest.value_or(position.y), position.y);
        // The route needs that many marks to come back within the radius.
        i += static_cast<std::size_t>(std::max(1, FloorToInt(outside / MarkSpacing)));
    }
    return lowest;
}

}  // namespace Engine
