/*
 * Checks the editor's workspace from an edit to the bytes of the saved file. The fixture writes a
 * small scene, opens it in a workspace, and the tests edit fields, run commands or play. Edits
 * collect in drafts and reach the disk only when those are saved, so the tests compare the file
 * before and after. The later tests go through the shipped scenes, newly created assets, the
 * command line's error messages and the splitting of tagged text.
 */
#include "editor/workspace.h"

#include "editor/batch.h"
#include "editor/document/open_asset.h"
#include "editor/document/set_field.h"
#include "editor/rich_text.h"
#include "engine/core/files.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/scenes.h"
#include "game/register_game.h"
#include "game/tools/register_tools.h"
#include "game/vehicle/gears/gear_system.h"
#include "support/failing_writes.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;
using namespace Editor;

namespace {

// The uneven spacing, the `0.50` and the quotes and brace inside the second name count: saved
// files are compared with this text character by character.
constexpr std::string_view Yard = R"({"objects": [
  {"name": "Car", "template": "templates/Car.json"},
  {"name":"Gate \"A\" }",   "position": [0, 0.50, 9],
   "components": {
     "Checkpoint": {}
   }}
]}
)";

class Editing : public Test {
protected:
    // The harness's own runtime goes before the workspace, which runs one of its own, opens the
    // scene.
    Editing() {
        game.runtime.reset();
        game.WriteAsset("scenes/Yard.json", Yard);
        workspace.emplace(game.settings);
        workspace->Open("Yard");
    }

    // Writes the pending drafts before it reads, so a call is itself a save and not just a look at
    // the file.
    std::string Saved(std::string_view file = "scenes/Yard.json") {
        workspace->GetDrafts().Save();
        return ReadFile(game.settings.assets.Locate(file));
    }

    // `before` must stand in the text, since `replace` throws when given the position of a failed
    // search. Only its first occurrence changes.
    static std::string YardWith(std::string_view before, std::string_view after) {
        std::string text(Yard);
        return text.replace(text.find(before), before.size(), after);
    }

    // Found by its place, second among the top objects, and so dependent on the order in `Yard`.
    static SceneObject& Gate() { return World::Top().Child(1); }
    Corvane::GearSystem& Gears() { return game.Find<Corvane::GearSystem>(); }

    // Declared before the workspace, which is built from its settings and is therefore destroyed
    // first.
    Testing::Harness game{{RegisterGame, RegisterTools}};
    std::optional<Workspace> workspace;
};

TEST_F(Editing, ASavedEditChangesNoOtherCharacter) {
    workspace->SetField(Gate().ComponentAt(0), "oneTimeUse", true);
    EXPECT_EQ(ReadFile(game.settings.assets.Locate("scenes/Yard.json")), Yard);
    EXPECT_EQ(Saved(), YardWith(R"("Checkpoint": {})", R"("Checkpoint": {"oneTimeUse": true})"));

    // This edit lands on a file that was already saved once. The position is rewritten as a whole,
    // so `0.50` gives way to `2`, while the new component takes a line of its own at the indent of
    // its neighbour.
    workspace->SetField(Gate(), "position", {0.1f, 2, 9});
    workspace->AddComponent(Gate(), *TypeRegistry::Find("DeathZone"));
    EXPECT_THAT(Saved(),
                HasSubstr("\"position\": [0.1, 2, 9],\n   \"components\": {\n"
                          "     \"Checkpoint\": {\"oneTimeUse\": true},\n     \"DeathZone\": {}\n   }}"));
}

// A change to a component on the template's root goes under "components", and one to an object
// below it under "overrides", keyed by its path. Both are added to the scene's entry for the car.
TEST_F(Editing, EditsAndCommandsInsideATemplateBecomeOverrides) {
    workspace->RunCommand(Gears(), Gears().GetType().commands.at(0));
    workspace->SetField(game.Object("Shell/Model"), "active", false);
    EXPECT_EQ(Saved(),
              YardWith(R"(Car.json"})",
                       R"(Car.json", "components": {"GearSystem": {"gearSpeeds": [10, 17, 26, 42, 66]}}, )"
                       R"("overrides": {"Shell/Model": {"active": false}}})"));
    // Opening the scene again shows that the override is also applied on loading, not merely
    // written.
    workspace->Open("Yard");
    EXPECT_FALSE(game.Object("Shell/Model").IsActive());
}

TEST_F(Editing, PlayingUsesUnsavedEditsAndStoppingForgetsWhatHappenedSince) {
    workspace->SetField(Gears(), "gearSpeeds", {5, 9});
    workspace->Play();
    EXPECT_THAT(Gears().gearSpeeds, ElementsAre(5, 9));
    // Made while playing, so stopping must bring back 5 and 9, the unsaved values from before, and
    // not this 7.
    workspace->SetField(Gears(), "gearSpeeds", Json::array({7}));
    workspace->GetRuntime().RunFrame(0.2f);

    workspace->Stop();
    EXPECT_THAT(Gears().gearSpeeds, ElementsAre(5, 9));
    EXPECT_EQ(game.Object("Car").Position().y, 0.8f);
}

TEST_F(Editing, ARefusedValueOrAFailedSaveLosesNothing) {
    const std::vector<int> before = Gears().gearSpeeds;
    // The first element is valid and the second is not. The list must be refused whole, with
    // neither the object changed nor a draft begun.
    EXPECT_THROW(workspace->SetField(Gears(), "gearSpeeds", {1, "two"}), ContentError);
    EXPECT_EQ(Gears().gearSpeeds, before);
    EXPECT_TRUE(workspace->GetDrafts().IsEmpty());

    workspace->SetField(Gate(), "tag", "Gate");
    {
        // Writes fail only within this block. The draft has to outlive the failed save, because
        // the `Saved` call after the block must still find the edit to write.
        const Testing::FailingWrites fullDisk;
        EXPECT_ANY_THROW(workspace->GetDrafts().Save());
    }
    EXPECT_EQ(ReadFile(game.settings.assets.Locate("scenes/Yard.json")), Yard);
    EXPECT_THAT(Saved(), HasSubstr(R"("tag": "Gate")"));
}

TEST_F(Editing, EveryShippedSceneOpensAndEveryFieldReadsBackAsItIsWritten) {
    for (const std::string& scene : Scenes::Names()) {
        workspace->Open(scene);
        workspace->GetRuntime().RunFrame(0.1f);
        std::set<const TypeInfo*> seen;
        for (const auto& component : World::FindAll<Component>(Search::IncludeInactive)) {
            // One component of a type is enough, so later ones of the same type are passed over.
            if (!seen.insert(&component->GetType()).second) continue;
            const Json fields = FieldsOf(*component);
            for (const auto& field : fields.items()) {
                if (field.value().is_number())
                    continue;  // A file's number may lie outside the editor's range.
                // This is the free function, not the workspace's method, so no draft may come of
                // it, as the check after the loop confirms. The cast to `void*` gives the start of
                // the most derived object, whichever base the reference points to.
                SetField(&component->Object(), component->GetType(), dynamic_cast<void*>(component.Get()),
                         field.key(), field.value());
            }
            EXPECT_EQ(FieldsOf(*component), fields);
        }
        EXPECT_TRUE(workspace->GetDrafts().IsEmpty()) << scene;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Editing, EachKindOfAssetIsCreatedUnderItsDefaultNameAndEdited) {
    for (const auto& [name, type] : TypeRegistry::All()) {
        if (!type->newAsset || type->menuPath.empty()) continue;
        EXPECT_EQ(OpenAsset::Create(workspace->GetDrafts(), *type).File(),
                  "data/" + type->defaultFileName + ".json");
    }
    // The loop above has already created an asset of this type under the plain default name, so
    // this one gets the suffix `_1`. Its file holds the type and the one field that was set.
    OpenAsset map = OpenAsset::Create(workspace->GetDrafts(), *TypeRegistry::Find("MapData"));
    map.SetField("mapNumber", 6);
    EXPECT_EQ(Saved("data/NewMapData_1.json"), "{\n  \"type\": \"MapData\",\n  \"mapNumber\": 6\n}\n");
    EXPECT_THAT(OpenAsset::List(workspace->GetDrafts()), Contains(map.File()));
}

TEST_F(Editing, TheCommandLineListsWhatItWouldHaveUnderstood) {
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{"--scene", "Garden"}, "TestTrack"},
        {{"--scene", "Yard", "--set", "Gears.x=1"}, "GearSystem"},
        {{"--scene", "Yard", "--set", "Checkpoint.once=true"}, "oneTimeUse"},
        {{"--scene", "Yard", "--set", "AudioSystem.minPitch=2"}, "expected 0 to 1"},
        {{"--scene", "Yard", "--command", "Fly"}, "Auto Adjust GearSpeeds"},
        {{"--scene"}, "usage"},
    };
    for (const auto& failing : cases) {
        // Parsing and running share the lambda, so a case passes whichever of the two throws, as
        // long as the message contains the expected text.
        EXPECT_THAT([&] { Batch::Parse(failing.first).Run(*workspace); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(failing.second)));
    }
}

TEST(RichText, KnowsColourAndBoldAndNothingElse) {
    // The "!" follows the end of the bold but not of the colour, so it stays red. A lone `<` and
    // the unknown `<i>` remain as text.
    EXPECT_THAT(SplitAtTags("<color=red><b>No</b>!</color> 1 < 2 <i>"),
                ElementsAre(TextRun{"No", "red", true}, TextRun{"!", "red"}, TextRun{" 1 < 2 <i>"}));
}

}  // namespace
