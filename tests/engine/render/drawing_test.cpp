/*
 * Draws small scenes given as JSON and checks single pixels or whole pictures. A test loads its
 * objects through the harness, then takes a picture by one of three ways: through the fixture's
 * own view, through the scene's camera with a screen capture, or by drawing straight into a window
 * viewport and reading that back. The fixture's view has no sky, so what it leaves undrawn has
 * alpha 0, while captures and window readings give opaque black there. Places are chosen so that
 * the expected pixel can be worked out by hand.
 */
#include "engine/mesh/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/screen.h"

using namespace Engine;

namespace {

// At 10 m the 64 pixels span 20 m, or 3.2 pixels a metre. So x = 5 falls on column 32 + 16 = 48,
// and y = 5 on row 32 - 16 = 16, as rows count from the top.
constexpr int Side = 64;
constexpr int Middle = Side / 2;
constexpr Color32 Nothing{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

MATCHER_P(LooksLike, wanted, "") {
    // The colours are widened to signed integers before subtracting, so that a channel below the
    // wanted one gives a small negative number instead of wrapping. A difference of 2 per channel,
    // alpha included, is let through for rounding.
    const glm::ivec4 error = glm::abs(glm::ivec4(arg) - glm::ivec4(wanted));
    *result_listener << fmt::format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return std::max({error.r, error.g, error.b, error.a}) <= 2;
}

// `place` and `material` are pieces of JSON without braces around them. `place` must not be empty,
// since a comma follows it, but an empty `material` gives a valid empty object. Doubled braces are
// format's way to write a single one.
std::string Box(std::string_view name, std::string_view place, std::string_view material) {
    return fmt::format(R"({{"name": "{}", {}, "components": {{"MeshFilter": {{"mesh": {{"type": "BoxMesh"}}}},
                          "MeshRenderer": {{"material": {{{}}}}}}}}})",
                       name, place, material);
}

std::string UnlitBox(std::string_view name, std::string_view place, std::string_view color) {
    return Box(name, place, fmt::format(R"("lit": false, "color": "{}")", color));
}

/// The view looks along z from the origin; at 10 m the picture's edges are 10 m from its middle.
class Drawing : public Test {
protected:
    void Load(std::initializer_list<std::string> objects) {
        game.LoadObjects(fmt::format("[{}]", fmt::join(objects, ",")));
    }

    // Each call renders anew, so a change to the scene or to `view` shows in the next one; two
    // checks on one moment cost two renderings.
    Picture Look() { return Renderer::Current().Photograph(view, {Side, Side}); }
    Color32 Centre() { return Look().At(Middle, Middle); }

    Testing::Screen screen;
    Testing::Harness game;
    View view{.fieldOfView = 90.0f, .showsSky = false};
};

TEST_F(Drawing, SpaceIsLeftHanded) {
    Load({R"({"name": "Eye", "components": {"Camera": {"fieldOfView": 90, "showsSky": false}}})",
          UnlitBox("Right", R"("position": [5, 0, 10])", "#ff0000"),
          UnlitBox("Above", R"("position": [0, 5, 10])", "#00ff00"),
          UnlitBox("Beside", R"("position": [10, 0, 0])", "#0000ff")});

    const Picture ahead = screen.Capture({Side, Side});
    EXPECT_THAT(ahead.At(48, Middle), LooksLike(Red));
    EXPECT_THAT(ahead.At(Middle, 16), LooksLike(Green));
    // Column 16 mirrors column 48: the red box would show here if x ran the other way.
    EXPECT_THAT(ahead.At(16, Middle), LooksLike(Color32(0, 0, 0, 255)));

    // A quarter turn about the up axis takes the view from z to x, where the blue box stands. With
    // the opposite sense of rotation the camera would face away from it.
    game.Object("Eye").SetRotation(FromEuler({0, 90, 0}));
    EXPECT_THAT(screen.Capture().At(Middle, Middle), LooksLike(Blue));
}

TEST_F(Drawing, OnlyTheClockwiseSideShowsEvenWhenMirrored) {
    game.WriteAsset("clockwise.obj", "v -5 -5 0\nv 0 5 0\nv 5 -5 0\nf 1 2 3\n");
    // Turning the face by 180 degrees shows its back. A scale of -1 along x reverses the winding
    // on the screen, yet the front still faces the eye and must stay visible. A scale of -1 along
    // z moves no vertex, as they all have z = 0, but it turns the front away, so the face must
    // vanish.
    const struct {
        const char* place;
        bool twoSided;
        bool isSeen;
    } cases[] = {
        {R"("rotation": [0, 0, 0])", false, true},  {R"("rotation": [0, 180, 0])", false, false},
        {R"("rotation": [0, 180, 0])", true, true}, {R"("scale": [-1, 1, 1])", false, true},
        {R"("scale": [1, 1, -1])", false, false},
    };
    // Objects of the Scenery layer can be drawn in batches, so the winding rule is checked for
    // both ways of drawing.
    for (const char* layer : {"Default", "Scenery"}) {
        for (const auto& [place, twoSided, isSeen] : cases) {
            Load({fmt::format(R"({{"name": "Face", "layer": "{}", "position": [0, 0, 10], {}, "components": {{
                "MeshFilter": {{"mesh": "clockwise.obj"}}, "MeshRenderer": {{"material": {{"twoSided": {}}}}}}}}})",
                              layer, place, twoSided)});
            // The background has alpha 0, so an alpha of 255 means that the face was drawn,
            // whatever its shading.
            EXPECT_EQ(Centre().a == 255, isSeen) << layer << place << twoSided;
        }
    }
}

TEST_F(Drawing, BlendedSurfacesGoOverWhatIsBehindThem) {
    Load({Box("Glass", R"("position": [0, 0, 5])",
              R"("lit": false, "color": "#00ff0080", "blending": "Alpha")"),
          Box("Glow", R"("position": [0, 0, 7])",
              R"("lit": false, "color": "#0000ff", "blending": "Additive")"),
          UnlitBox("Wall", R"("position": [0, 0, 10])", "#ff0000")});

    // The objects are listed from near to far but must blend from far to near. Red plus additive
    // blue is (255, 0, 255); glass of alpha 128/255 over that leaves 127 of red and blue and adds
    // 128 of green. With the glow added last, blue would be 255.
    EXPECT_THAT(Centre(), LooksLike(Color32(127, 128, 127, 255)));
}

TEST_F(Drawing, BatchedSceneryFollowsItsObjects) {
    Load({UnlitBox("Near", R"("layer": "Scenery", "position": [0, 0, 5])", "#ff0000"),
          UnlitBox("Far", R"("layer": "Scenery", "position": [0, 0, 10])", "#00ff00")});
    // Without this the checks below could pass on objects drawn one by one, and say nothing of
    // batches.
    ASSERT_TRUE(game.Get<MeshRenderer>("Near").IsStaticScenery());
    EXPECT_THAT(Centre(), LooksLike(Red));

    game.Object("Near").SetActive(false);
    EXPECT_THAT(Centre(), LooksLike(Green));

    game.Object("Far").SetPosition({5, 0, 10});
    EXPECT_THAT(Centre(), LooksLike(Nothing));
    EXPECT_THAT(Look().At(48, Middle), LooksLike(Green));

    // Near was inactive and Far moved; red in the middle again shows that loading brings both back
    // as they were first described, and that the batch follows.
    game.Load("Test");
    EXPECT_THAT(Centre(), LooksLike(Red));
    view.layers = LayerMask::Of({Layer::Ground});
    EXPECT_THAT(Centre(), LooksLike(Nothing));
}

// The eye is about 1080 m away and the marks lie 2 cm above the road, whose top is at y = 0, so
// the two are very close in depth. At 1 degree the picture covers some tens of metres of ground,
// well inside the 180 m quad, hence every pixel must be of one colour.
TEST_F(Drawing, AChangedMeshShowsOverTheRoadFromAfar) {
    Load({UnlitBox("Road", R"("position": [0, -0.5, 0], "scale": [400, 1, 400])", "#ff0000"),
          Box("Marks", R"("position": [0, 0, 0])", R"("lit": false, "blending": "Alpha")")});
    const auto marks = std::make_shared<Mesh>();
    game.Get<MeshFilter>("Marks").mesh = marks;
    view = {{0, 600, -900}, LookRotation({0, -600, 900}), 1.0f};
    // The assignment above replaces the whole view, the fixture's setting for the sky included, so
    // it is set again.
    view.showsSky = false;
    EXPECT_THAT(Look().pixels, Each(Red));

    MeshBuilder(*marks).AddQuad({-90, 0.02f, -90}, {-90, 0.02f, 90}, {90, 0.02f, 90}, {90, 0.02f, -90},
                                Colors::Blue);
    // The mesh was filled in place behind the same pointer, so the renderer has to be told of it.
    game.Get<MeshRenderer>("Marks").MarkMeshChanged();
    EXPECT_THAT(Look().pixels, Each(Blue));
}

TEST_F(Drawing, WhatMovesCastsAShadowAwayFromTheSunOnEveryLevel) {
    Load({R"({"name": "Air", "components": {"Environment": {"sunElevation": 45, "sunAzimuth": 90}}})",
          Box("Ground", R"("layer": "Ground", "position": [0, -0.5, 0], "scale": [50, 1, 50])", ""),
          Box("Car", R"("position": [0, 5, 0], "scale": [2, 1, 2])", "")});
    view.position = {0, 10, 0};
    view.rotation = FromEuler({90, 0, 0});

    // The levels clamp to 0, 1 and 2, so all three are drawn. With the sun 45 degrees up on the +x
    // side, a car 5 m high throws its shadow 5 m towards -x; seen from 10 m above, that is column
    // 16, and column 48 is the sunlit ground opposite.
    for (const int level : {-3, 1, 7}) {
        Quality::SetLevel(level);
        EXPECT_EQ(Quality::Level(), std::clamp(level, 0, 2));
        const Picture picture = Look();
        EXPECT_LT(picture.At(16, Middle).r + 50, picture.At(48, Middle).r) << level;
    }
}

TEST_F(Drawing, FogMeltsIntoTheSky) {
    view.showsSky = true;
    const std::string air = R"({"name": "Air", "components": {"Environment":
        {"fogEnd": 500, "clouds": 0, "horizonColor": "#00ff00"}}})";
    Load({air});
    const Color32 sky = Look().At(Middle, 24);

    // Both boxes are 498 m away along z but about 512 m from the eye, beyond `fogEnd`. Row 24
    // looks at a height of about 117 m there, on the peak, and row 39 as far down, on the plain.
    // The peak must match the sky behind it, the plain the horizon's colour.
    Load({air, UnlitBox("Peak", R"("position": [0, 118, 498], "scale": [20, 20, 1])", "#ff0000"),
          UnlitBox("Plain", R"("position": [0, -118, 498], "scale": [40, 40, 1])", "#ff0000")});
    EXPECT_THAT(Look().At(Middle, 24), LooksLike(sky));
    EXPECT_THAT(Look().At(Middle, 39), LooksLike(Green));
}

TEST_F(Drawing, TheSkyLeavesNothingOfTheLastPictureInAnyDirection) {
    Load({UnlitBox("Wall", R"("position": [0, 0, 10], "scale": [100, 100, 1])", "#ff0000")});
    const Gl::Viewport window{.size = {Side, Side}};
    View sky = view;
    sky.showsSky = true;
    sky.layers = LayerMask::Of({Layer::Ground});

    for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0), Vec3(2, 200, 0)}) {
        // The red wall is drawn again before each direction, so any pixel that the sky fails to
        // cover shows up as red. The sky's view leaves the wall out by its layers.
        Renderer::Current().Draw(view, window);
        ASSERT_THAT(window.ReadOpaque().At(Middle, Middle), LooksLike(Red));
        sky.rotation = FromEuler(angles);
        Renderer::Current().Draw(sky, window);
        EXPECT_THAT(window.ReadOpaque().pixels, Each(Not(LooksLike(Red))))
            << angles.x << "° up, " << angles.y << "° round";
    }
}

TEST_F(Drawing, AViewWithoutASkyLeavesNothingOfTheLastPicture) {
    Load({UnlitBox("Wall", R"("position": [0, 0, 10], "scale": [100, 100, 1])", "#ff0000")});
    const Gl::Viewport window{.size = {Side, Side}};
    Renderer::Current().Draw(view, window);
    ASSERT_THAT(window.ReadOpaque().At(Middle, Middle), LooksLike(Red));

    View away = view;
    away.rotation = FromEuler({0, 180, 0});
    Renderer::Current().Draw(away, window);
    EXPECT_THAT(window.ReadOpaque().pixels, Each(LooksLike(Color32(0, 0, 0, 255))));
}

// The test steps no frame itself, so the burst must already be there once the scene is loaded. The
// gizmo's line is placed by its pose, which puts it at x = 5 and so on column 48.
TEST_F(Drawing, ParticlesAndGizmosAreSeen) {
    Load({R"({"name": "Puff", "position": [0, 0, 10], "components": {"ParticleSystem":
        {"speed": [0, 0], "size": [2, 2], "burst": 9, "colorOverLife": [[0, "#ff0000"]]}}})"});
    Gizmos gizmos;
    gizmos.color = Colors::Green;
    gizmos.pose.position = {5, 0, 10};
    gizmos.Line({0, -5, 0}, {0, 5, 0});

    const Gl::Viewport window{.size = {Side, Side}};
    Renderer::Current().Draw(view, window, gizmos);
    const Picture picture = window.ReadOpaque();
    EXPECT_GT(picture.At(Middle, Middle).r, 200);
    EXPECT_THAT(picture.At(48, Middle), LooksLike(Green));
}

TEST_F(Drawing, ARenderTextureKeepsItsAlphaThroughAPngFile) {
    Load({R"({"name": "Plan", "components": {"Camera":
              {"orthographicSize": 1, "showsSky": false, "targetTexture": {"width": 16, "height": 8}}}})",
          Box("Glass", R"("position": [0, 0.5, 5])",
              R"("lit": false, "color": "#ff000080", "blending": "Alpha")")});
    EXPECT_FALSE(Camera::Main());

    const auto png = game.Find<Camera>().targetTexture->Read().EncodePng();
    game.folder.Write("plan.png", std::string(png.begin(), png.end()));
    const auto picture = Picture::Decode(game.folder.Path() / "plan.png");
    ASSERT_EQ(picture->width, 16);
    // The view is 2 m high over 8 rows, so the box, from y = 0 to 1, fills the upper four and row
    // 6 stays empty. Red remains 255 beside an alpha of 128: the colour is stored without being
    // multiplied by its alpha.
    EXPECT_THAT(picture->At(8, 2), LooksLike(Color32(255, 0, 0, 128)));
    EXPECT_THAT(picture->At(8, 6), LooksLike(Nothing));
}

TEST_F(Drawing, APictureTintsItsSurfaceAndACorruptOneCostsOneError) {
    Picture green(1, 1);
    green.At(0, 0) = Green;
    const auto png = green.EncodePng();
    game.WriteAsset("green.png", std::string(png.begin(), png.end()));
    // A PNG's signature and header chunk take 33 bytes, so 40 keep the size readable but cut the
    // file off before any pixel data.
    game.WriteAsset("torn.png", std::string(png.begin(), png.begin() + 40));

    Load({Box("Sound", R"("position": [5, 0, 10])", R"("lit": false, "picture": "green.png")"),
          Box("Torn", R"("position": [0, 0, 10])",
              R"("lit": false, "color": "#ff0000", "picture": "torn.png")"),
          Box("TornToo", R"("position": [0, 0, 20])", R"("picture": "torn.png")")});

    // Two objects use the torn file, yet it is reported once. The surface then keeps its plain
    // colour.
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("torn.png")));
    EXPECT_THAT(Centre(), LooksLike(Red));
    EXPECT_THAT(Look().At(48, Middle), LooksLike(Green));
}

TEST_F(Drawing, AbsurdValuesDoNoHarm) {
    // Zero invites divisions by zero, and 1e30 squared overflows a float. With the huge particle
    // counts too, the step and the capture must still finish and log no error.
    for (const char* value : {"0", "-1e30", "1e30"}) {
        Load({fmt::format(R"({{"name": "All", "layer": "Scenery", "scale": [{0}, {0}, {0}], "components": {{
            "Camera": {{"fieldOfView": {0}, "nearPlane": {0}, "farPlane": {0}}},
            "Environment": {{"sunElevation": {0}, "sunSize": {0}, "sunGlow": {0}, "stars": {0}, "fogEnd": {0}}},
            "MeshFilter": {{"mesh": {{"type": "SphereMesh", "sides": 32, "rings": 16}}}}, "MeshRenderer": {{}},
            "ParticleSystem": {{"rate": {0}, "burst": 2000000000, "maxParticles": 2000000000, "drag": {0},
                "speed": [{0}, {0}], "size": [0, {0}], "lifetime": [1, {0}], "gravity": {0}}}}}}})",
                          value)});
        game.Step();
        screen.Capture({Side, Side});
        EXPECT_THAT(game.Errors(), IsEmpty()) << value;
    }
}

}  // namespace
