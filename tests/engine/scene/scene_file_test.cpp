
/*
 * Loads scenes, templates and assets from JSON text and checks the objects that result, or the
 * errors. Three small types describe their fields to the registry, which lets the files set them
 * by name, refer to other objects and wire calls. The fixture writes a paint and a room template
 * that the tests build on. Faulty input is checked for two things at once: the message it gives
 * and the survival of the scene that was running. The last test loads scenes in the background.
 */
#include "engine/scene/assets/assets.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wired_event.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

struct Paint : Asset {
    static void Describe(Type<Paint>& type) { type.Field("color", &Paint::color); }

    Color color;
};

struct Lamp : Component {
    enum class Mode { Off, Steady, Blinking };
    // The names stand in the order of the enumerators, as a file's "Steady" has to become
    // Mode::Steady. An error about an unknown mode lists them.
    friend constexpr auto EnumNames(Mode) { return std::array{"Off", "Steady", "Blinking"}; }

    static void Describe(Type<Lamp>& type) {
        type.Field("watts", &Lamp::watts);
        type.Field("mode", &Lamp::mode);
        type.Field("flicker", &Lamp::flicker);
        type.Field("paint", &Lamp::paint);
        type.Field("spark", &Lamp::spark);
        // Makes the method callable from a wired event by this name. A call that the type does not
        // offer, such as "Switch.Flip" below, is a load error.
        type.Callable("SetMode", &Lamp::SetMode);
    }

    void SetMode(Mode next) { mode = next; }

    int watts = 40;
    Mode mode = Mode::Off;
    Curve flicker;
    AssetRef<Paint> paint;
    AssetRef<Template> spark;
};

struct Switch : Component {
    static void Describe(Type<Switch>& type) {
        // A null entry in the list counts as missing too: the component is then switched off with
        // an error, while the scene still loads.
        type.Field("lamps", &Switch::lamps).Required();
        type.Field("onFlip", &Switch::onFlip);
    }

    std::vector<Ref<Lamp>> lamps;
    WiredEvent onFlip;
};

struct SceneFiles : Test {
    SceneFiles() {
        game.WriteAsset("Red.json", R"({"type": "Paint", "color": "#ff0000"})");
        // "Lamp" in the switch's list names the child object; the Lamp component on it is chosen
        // by the field's type.
        game.WriteAsset("Room.json",
                        R"({"name": "Room", "components": {"Switch": {"lamps": ["Lamp"]}}, "children": [
            {"name": "Lamp", "position": [0, 2, 0], "components": {"Lamp": {"watts": 60, "paint": "Red.json"}}}]})");
    }

    Testing::Harness game{{[](TypeRegistry& types) { types.Add<Paint, Lamp, Switch>(); }}};
};

TEST_F(SceneFiles, EachCopyOfATemplateKeepsItsOwnReferencesAndOverrides) {
    game.LoadObjects(R"([
        {"name": "Hall", "template": "Room.json"},
        {"name": "Attic", "template": "Room.json", "position": [0, 5, 0],
         "overrides": {"Lamp": {"components": {"Lamp": {"mode": "Blinking"}}}}}])");

    ASSERT_THAT(game.Errors(), IsEmpty());
    // Both copies contain an object called Lamp, so the reference has to be resolved within its
    // own copy.
    const Lamp& attic = *game.Get<Switch>("Attic").lamps.at(0);
    EXPECT_EQ(attic.Object().Path(), "Attic/Lamp");
    // The copy's height of 5 plus the lamp's 2 within the template.
    EXPECT_EQ(attic.Object().Position(), Vec3(0, 7, 0));
    EXPECT_EQ(attic.watts, 60);
    EXPECT_EQ(attic.mode, Lamp::Mode::Blinking);
    EXPECT_EQ(attic.paint->color, Colors::Red);
    EXPECT_EQ(game.Get<Lamp>("Hall/Lamp").mode, Lamp::Mode::Off);
    // The copies have their own lamps but share one loaded paint.
    EXPECT_EQ(game.Get<Lamp>("Hall/Lamp").paint, attic.paint);

    const SceneObject& copy = World::Copy(Assets::Load<Template>("Room.json"), Vec3(9, 0, 0), {});
    EXPECT_TRUE(copy.Get<Switch>()->IsRunning());
    EXPECT_EQ(copy.Get<Switch>()->lamps.at(0)->Object().Position(), Vec3(9, 2, 0));
}

TEST_F(SceneFiles, WiredCallsReachLabelledComponentsAndOutliveTheirTargets) {
    // A label after "#" tells two components of one type apart, and "Pair:Lamp#right" picks one
    // from outside the object. The right lamp's paint is written in place instead of naming a
    // file.
    game.LoadObjects(R"([
        {"name": "Pair", "components": {"Lamp#left": {}, "Lamp#right": {"paint": {"color": "#0000ff"}}}},
        {"name": "Switch", "components": {"Switch": {"lamps": ["Pair:Lamp#right"], "onFlip": [
            {"object": "Pair", "call": "Lamp#right.SetMode", "argument": "Steady"},
            {"object": "Pair", "call": "SetActive", "argument": false}]}}}])");
    const Switch& wallSwitch = game.Find<Switch>();

    wallSwitch.onFlip.Raise();
    // Asking for a Lamp without a label gives the left one, which the wired call must not have
    // touched.
    EXPECT_EQ(game.Get<Lamp>("Pair").mode, Lamp::Mode::Off);
    EXPECT_EQ(wallSwitch.lamps.at(0)->mode, Lamp::Mode::Steady);
    EXPECT_EQ(wallSwitch.lamps.at(0)->paint->color, Colors::Blue);
    EXPECT_FALSE(game.Object("Pair").IsActive());

    game.Object("Pair").Destroy();
    game.Step();
    // Both wired calls now point at a destroyed object; raising the event has to pass over them
    // without an error.
    wallSwitch.onFlip.Raise();
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(SceneFiles, AFaultGivesOneErrorThatSaysWhereAndLeavesTheRunningScene) {
    // Loop.json contains itself as a child and Echo.json through an asset field. Both must be
    // reported, where plain recursion would never end.
    game.WriteAsset("Loop.json", R"({"name": "Loop", "children": [{"template": "Loop.json"}]})");
    game.WriteAsset("Echo.json", R"({"name": "Echo", "components": {"Lamp": {"spark": "Echo.json"}}})");
    game.WriteAsset("Smudge.json", R"({"type": "Paint", "color": "red"})");
    game.LoadObjects(R"([{"name": "Old"}])");
    // Becomes empty if a failed load takes the running scene down, which the loop checks after
    // every case.
    const Ref<SceneObject> old = game.Object("Old");

    // Enough open brackets to be refused for their depth, before the missing ends matter.
    const std::string deep = R"("tag": )" + std::string(5000, '[');
    // The first text is put into object 'A' after its name, the second must occur in the error.
    // Some less plain cases: 4000000000 does not fit a 32-bit int, the flicker's points run
    // backwards from 1 to 0, "." is the object itself, which has no Lamp, and two children called
    // B make the name ambiguous.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("colour": 1)", "object 'A': field 'colour'"},
        {R"("position": [1, 2])", "object 'A': field 'position'"},
        {R"("components": {"Torch": {}})", "object 'A': field 'components': there is no component 'Torch'"},
        {R"("components": {"Lamp": {"volts": 1}})", "object 'A': Lamp: field 'volts'"},
        {R"("components": {"Lamp": {"watts": 1.5}})", "object 'A': Lamp: field 'watts'"},
        {R"("components": {"Lamp": {"watts": 4000000000}})", "field 'watts'"},
        {R"("components": {"Lamp": {"mode": "On"}})", "Off, Steady, Blinking"},
        {R"("components": {"Lamp": {"flicker": [[1, 0], [0, 1]]}})", "field 'flicker'"},
        {R"("components": {"Lamp": {"paint": "Gone.json"}})", "field 'paint': there is no file 'Gone.json'"},
        {R"("components": {"Lamp": {"paint": "../assets/Red.json"}})", "field 'paint': there is no file"},
        {R"("components": {"Lamp": {"paint": "Smudge.json"}})", "Smudge.json: field 'color'"},
        {R"("components": {"Lamp": {"spark": "Echo.json"}})", "'Echo.json' contains itself"},
        {R"("components": {"Switch": {"lamps": ["Nobody"]}})", "field 'lamps': entry 0: there is no object"},
        {R"("components": {"Switch": {"lamps": ["."]}})", "there is no Lamp"},
        {R"("components": {"Switch": {"lamps": ["B"]}}, "children": [{"name": "B"}, {"name": "B"}])",
         "could be"},
        {R"("components": {"Switch": {"onFlip": [{"object": ".", "call": "Switch.Flip"}]}})",
         "offers no call"},
        {R"("template": "Loop.json")", "'Loop.json' contains itself"},
        {R"("template": "Room.json", "overrides": {"Door": {}})", "object 'A': field 'overrides'"},
        {R"("tag": )", "parse error"},
        {deep, "nested"},
    };
    for (const auto& [fields, expected] : cases) {
        // Without this the errors of earlier cases would still be there, and the check for exactly
        // one would fail from the second case on.
        game.log.lines.clear();
        // Doubled braces are fmt's way to write one, so the first case becomes [{"name": "A",
        // "colour": 1}].
        game.LoadObjects(fmt::format(R"([{{"name": "A", {}}}])", fields));
        EXPECT_THAT(game.Errors(), ElementsAre(AllOf(HasSubstr("scenes/Test.json"), HasSubstr(expected))));
        ASSERT_TRUE(old) << fields;
    }
}

TEST_F(SceneFiles, AComponentWithoutARequiredReferenceIsSwitchedOffWithOneError) {
    game.LoadObjects(R"([{"name": "A", "components": {"Switch": {"lamps": [null]}, "Lamp": {}}}])");
    // Switching the object off and on gives the component another chance to start; it must neither
    // do so nor report the fault again.
    game.Object("A").SetActive(false);
    game.Object("A").SetActive(true);

    EXPECT_THAT(game.Errors(), ElementsAre(AllOf(HasSubstr("Switch on 'A'"), HasSubstr("lamps"))));
    EXPECT_FALSE(game.Find<Switch>().IsEnabled());
    EXPECT_TRUE(game.Find<Lamp>().IsRunning());
}

TEST_F(SceneFiles, ABackgroundLoadIsHeldUntilAllowedAndEndsEvenWhenItFails) {
    game.WriteAsset("scenes/Next.json", R"({"objects": [{"template": "Room.json"}]})");
    game.LoadObjects("[]");

    const auto load = Scenes::LoadInBackground("Next");
    // A held load stops at 0.9 and leaves the old scene active, however long the game runs.
    load->allowActivation = false;
    game.RunFor(1);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Test");

    load->allowActivation = true;
    game.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::Names().at(static_cast<std::size_t>(Scenes::ActiveIndex())), "Next");

    // Indices start at 0, so the count itself is one past the last scene.
    const auto failing = Scenes::LoadInBackground(Scenes::Count());
    // Holding applies to activation, not to failure: otherwise whoever waits for IsDone here would
    // wait forever.
    failing->allowActivation = false;
    ASSERT_TRUE(game.RunUntil([&] { return failing->IsDone(); }));
    EXPECT_TRUE(failing->HasFailed());
    EXPECT_THAT(game.Errors(), SizeIs(1));
    // The lamp came with Next, so the failed load has left that scene in place.
    EXPECT_TRUE(World::Find<Lamp>());
}

}  // namespace
