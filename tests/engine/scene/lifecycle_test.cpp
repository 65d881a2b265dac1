
/*
 * Drives small scenes through a test harness and checks which component callbacks come, in which
 * order, and how object state follows. Probes write their callbacks as text into one shared list,
 * which a test compares with an expected sequence and empties as it reads. Loading a scene or
 * stepping the game produces the entries, so a test must read the list before the next action if
 * it wants the two apart. The last test leaves the list alone and checks positions.
 */
#include "engine/scene/scenes.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

std::vector<std::string> calls;

struct Probe : Component {
    void Note(std::string_view call) const { calls.push_back(fmt::format("{} {}", Object().name, call)); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct Clumsy : Component {
    // Scenes list just Clumsy; the need brings the Probe whose "A frame" shows that the object's
    // other callbacks still ran.
    static void Describe(Type<Clumsy>& type) { type.Needs<Probe>(); }

    // No scene sets friendObject, so this goes through an empty reference and fails on purpose.
    void OnFrame() override { friendObject->SetActive(false); }

    Ref<SceneObject> friendObject;
};

struct Lifecycle : Test {
    static std::string TakeCalls() { return fmt::to_string(fmt::join(std::exchange(calls, {}), ", ")); }
    Lifecycle() { calls.clear(); }

    Testing::Harness game{{[](TypeRegistry& types) { types.Add<Probe, Clumsy>(); }}};
};

TEST_F(Lifecycle, CallbacksComeInOrderFromLoadToQuit) {
    const Tracked listener;
    Scenes::OnLoaded().Subscribe(&listener, [] { calls.push_back("loaded"); });
    game.LoadObjects(
        R"([{"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {}}}])");
    EXPECT_EQ(TakeCalls(),
              "A created, A enabled, B created, B enabled, loaded, A first, B first, "
              "A step, B step, A frame, B frame, A late, B late");

    game.Object("B").KeepAcrossLoads();
    game.LoadObjects(R"([{"name": "C", "components": {"Probe": {"enabled": false}}}])");
    // B is kept and so gets no second "created" or "first". C's probe starts switched off: it is
    // created but neither enabled nor given frames.
    EXPECT_EQ(TakeCalls(), "A disabled, A destroyed, C created, loaded, B step, B frame, B late");

    game.runtime.reset();
    EXPECT_EQ(TakeCalls(), "B quit, C quit, B disabled, B destroyed, C destroyed");
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedWhenFirstActivatedAndSkippedBySearches) {
    game.LoadObjects(R"([{"name": "Box", "active": false, "children": [
        {"name": "A", "tag": "Prize", "components": {"Probe": {}}}]}])");
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_FALSE(World::Find<Probe>());
    EXPECT_FALSE(World::FindTagged("Prize"));
    EXPECT_TRUE(World::Find<Probe>(Search::IncludeInactive));

    // Three switches give one "created" but two "enabled"; "first" waits for the frame in Step and
    // so comes once.
    for (const bool active : {true, false, true}) game.Object("Box").SetActive(active);
    game.Step();
    EXPECT_EQ(TakeCalls(), "A created, A enabled, A disabled, A enabled, A first, A step, A frame, A late");
    EXPECT_EQ(World::FindTagged("Prize"), Ref(&game.Object("A")));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferencesForGood) {
    SceneObject& parent = World::Create("Parent");
    const Ref<Probe> probe = World::Create("A", parent).Add<Probe>();
    parent.Destroy();
    EXPECT_TRUE(probe);

    game.Step();
    EXPECT_EQ(TakeCalls(), "A created, A enabled, A disabled, A destroyed");
    // New components may take the place of the destroyed one; the old reference must not come
    // alive with them.
    for (int i = 0; i < 4; ++i) World::Create("Successor").Add<Probe>();
    EXPECT_FALSE(probe);
}

TEST_F(Lifecycle, AMistakeCostsOneCallbackAndNamesTheComponent) {
    game.LoadObjects(R"([{"name": "A", "components": {"Clumsy": {}}}])");
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Clumsy on 'A'")));
    EXPECT_THAT(TakeCalls(), HasSubstr("A frame"));
}

TEST_F(Lifecycle, AStallIsClampedBeforeScaling) {
    World::Create("A").Add<Probe>();
    Time::SetScale(20);
    game.Step(60);
    // 20 times a stall clamped to 0.25 s is 5 s, or 250 steps of 0.02 s. Clamping after scaling
    // would leave about 12.
    EXPECT_EQ(std::ranges::count(calls, "A step"), 250);
    EXPECT_FLOAT_EQ(Time::Delta(), 250 * Time::PhysicsStep);
}

TEST_F(Lifecycle, ChildrenFollowTheirParentInTheWorldAndAsDrawn) {
    SceneObject& parent = World::Create("Parent");
    SceneObject& child = World::Create("Child", parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved to (7, 0, 0).
    parent.SetLocalPose({{5, 0, 0}, FromEuler({0, 90, 0}), Vec3(2)});
    EXPECT_TRUE(Approximately(child.Position(), {7, 0, 0}));
    child.SetPosition({5, 0, 2});
    EXPECT_TRUE(Approximately(child.LocalPosition(), {-1, 0, 0}));

    parent.SetDrawnPose({{0, 3, 0}});
    EXPECT_TRUE(Approximately(child.DrawnPose().position, {-1, 3, 0}));
    // Moving the parent ends its separate drawn pose, so the child is drawn where it stands again.
    parent.SetPosition({});
    EXPECT_EQ(child.DrawnPose(), child.WorldPose());
}

}  // namespace
