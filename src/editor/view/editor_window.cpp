/*
 * Runs the editor's main loop and draws its menu bar, panels and closing dialog around the stage.
 * In each frame events come first, then the GUI is laid out, then the runtime draws the stage, and
 * the GUI is painted over it. The panels share one selected object and one open asset, and the
 * asset takes precedence in the Fields panel. Actions that may be refused go through Attempt, so
 * that a failure ends in the log and not in the loop.
 */
#include "editor/view/editor_window.h"

#include <SDL.h>
#include <imgui.h>

#include "editor/view/gui.h"
#include "editor/view/inspector.h"
#include "editor/view/log_panel.h"
#include "editor/view/stage_view.h"
#include "editor/view/type_menu.h"
#include "engine/app/frame_pacer.h"
#include "engine/scene/scenes.h"

namespace Editor {

using namespace Engine;

namespace {

constexpr int FrameRate = 60;
constexpr float ListWidth = 230.0f;
constexpr float InspectorWidth = 380.0f;
constexpr float ScenesHeight = 205.0f;
constexpr float LogHeight = 170.0f;
// Both the title and the ImGui id of the dialog, so the calls that open, test and draw it must use
// the same text.
constexpr const char* UnsavedTitle = "Unsaved edits";

class EditorWindow {
public:
    EditorWindow(RuntimeSettings settings, const std::string& firstScene)
        : gui_(window_, settings.assets), workspace_(std::move(settings)) {
        // A first scene that cannot be opened is logged, and the window still comes up.
        Attempt([&] { workspace_.Open(firstScene); });
    }

    void Run() {
        for (FramePacer pacer; !isDone_;) {
            const float seconds = pacer.AwaitFrame(FrameRate);
            // Events have to reach ImGui before BeginFrame, which starts the frame from the input
            // gathered so far.
            window_.PollEvents([this](const SDL_Event& event) { return Intercept(event); });
            gui_.BeginFrame();
            DrawMenuBar();
            DrawPanels();
            AskBeforeClosing();
            // DrawPanels has already placed the stage for this frame, so a resized window is
            // followed without a frame's delay.
            workspace_.GetRuntime().RunFrame(seconds, [this] { stage_.Draw(); });
            // The GUI spans the whole window, so the viewport is set to that size before it is
            // painted.
            Gl::Viewport{.size = window_.Size()}.Bind();
            gui_.Draw();
            window_.Present();
            // A quit requested through World ends play mode only; the editor itself closes through
            // isDone_.
            if (World::IsQuitRequested()) SetPlaying(false);
        }
    }

private:
    bool Intercept(const SDL_Event& event) {
        gui_.Handle(event);
        // The assignment is also the result: true, with the closing dialog due in the coming
        // frame.
        if (event.type == SDL_QUIT) return isClosing_ = true;
        return stage_.Intercept(event);
    }

    /// The objects are made anew, so the selection is found again by its path.
    void SetPlaying(bool playing) {
        // The path must be read before the switch, while the selected object still exists.
        const std::string selectedPath = selection_ ? selection_->Path() : "";
        Attempt([&] { playing ? workspace_.Play() : workspace_.Stop(); });
        stage_.showsGame = playing;
        SelectByPath(World::Top(), selectedPath);
    }

    // Searches depth first and stops at the first match. It looks only while selection_ is empty,
    // so a selection that is still set is kept.
    void SelectByPath(const SceneObject& parent, const std::string& path) {
        for (int i = 0; i < parent.ChildCount() && !selection_; ++i) {
            if (parent.Child(i).Path() == path) selection_ = parent.Child(i);
            SelectByPath(parent.Child(i), path);
        }
    }

    void Save() {
        Attempt([&] { workspace_.GetDrafts().Save(); });
    }

    void DrawMenuBar() {
        if (!ImGui::BeginMainMenuBar()) return;
        const bool hasDrafts = !workspace_.GetDrafts().IsEmpty();
        if (ImGui::MenuItem("Save", nullptr, false, hasDrafts)) Save();
        if (ImGui::BeginMenu("Assets")) {
            DrawAssetMenu();
            ImGui::EndMenu();
        }
        if (ImGui::MenuItem(workspace_.IsPlaying() ? "Stop" : "Play")) SetPlaying(!workspace_.IsPlaying());
        ImGui::Separator();
        if (ImGui::MenuItem("Scene view", nullptr, !stage_.showsGame)) stage_.showsGame = false;
        if (ImGui::MenuItem("Game view", nullptr, stage_.showsGame)) stage_.showsGame = true;
        ImGui::Separator();
        ImGui::TextDisabled("%s%s%s", workspace_.SceneName().c_str(), hasDrafts ? ", not saved" : "",
                            workspace_.IsPlaying() ? ", playing: edits last until Stop or a reload" : "");
        ImGui::EndMainMenuBar();
    }

    void DrawAssetMenu() {
        // The files are listed once, in the frame in which the menu appears, and not again while
        // it stays open.
        if (ImGui::IsWindowAppearing()) assetFiles_ = OpenAsset::List(workspace_.GetDrafts());
        if (ImGui::BeginMenu("Create")) {
            if (const TypeInfo* type = PickAssetType())
                Attempt([&] { asset_ = OpenAsset::Create(workspace_.GetDrafts(), *type); });
            ImGui::EndMenu();
        }
        if (!ImGui::BeginMenu("Open")) return;
        for (const std::string& file : assetFiles_) {
            if (ImGui::MenuItem(file.c_str()))
                Attempt([&] { asset_ = OpenAsset(workspace_.GetDrafts(), file); });
        }
        ImGui::EndMenu();
    }

    // Lays the panels out anew from the current display size. With a display of 1280 x 720 and a
    // menu bar of 25, the middle is 1280 - 230 - 380 = 670 wide, Objects is 695 - 205 = 490 high,
    // and the log starts at 25 + 695 - 170 = 550, right below the stage.
    void DrawPanels() {
        const float top = ImGui::GetFrameHeight();
        const Vec2 all{ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y - top};
        const float middleWidth = all.x - ListWidth - InspectorWidth;
        Gui::Panel("Scenes", {0, top}, {ListWidth, ScenesHeight}, [&] { DrawScenes(); });
        Gui::Panel("Objects", {0, top + ScenesHeight}, {ListWidth, all.y - ScenesHeight},
                   [&] { DrawChildren(World::Top()); });
        Gui::Panel("Fields", {all.x - InspectorWidth, top}, {InspectorWidth, all.y},
                   [&] { DrawSelection(); });
        Gui::Panel("Log", {ListWidth, top + all.y - LogHeight}, {middleWidth, LogHeight},
                   [&] { log_.Draw(); });
        stage_.Place({ListWidth, top}, {middleWidth, all.y - LogHeight});
    }

    void DrawScenes() {
        for (const std::string& name : Scenes::Names()) {
            // Choosing the current scene opens it again.
            if (ImGui::Selectable(name.c_str(), name == workspace_.SceneName()))
                Attempt([&] { workspace_.Open(name); });
        }
    }

    void DrawChildren(const SceneObject& parent) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            // All tree nodes share the label "##object", so the child's index is what keeps their
            // ids apart.
            ImGui::PushID(i);
            DrawObject(parent.Child(i));
            ImGui::PopID();
        }
    }

    void DrawObject(SceneObject& object) {
        ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
        if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
        // While an asset is open the Fields panel shows that, so no object is marked.
        if (selection_.Get() == &object && !asset_) flags |= ImGuiTreeNodeFlags_Selected;

        ImGui::PushStyleColor(
            ImGuiCol_Text,
            ImGui::GetColorU32(object.IsActiveInScene() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
        const bool isOpen = ImGui::TreeNodeEx("##object", flags, "%s", object.name.c_str());
        ImGui::PopStyleColor();
        // This asks about the last item drawn, so it has to follow the tree node directly and come
        // before the children.
        if (ImGui::IsItemClicked()) {
            selection_ = object;
            asset_.reset();
            if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) stage_.camera.Face(object.Position());
        }
        // TreePop may be called only for a node that reported itself open.
        if (!isOpen) return;
        DrawChildren(object);
        ImGui::TreePop();
    }

    void DrawSelection() {
        if (asset_) return Inspect(*asset_);
        if (selection_) return Inspect(workspace_, *selection_);
        ImGui::TextWrapped(
            "Select an object, or open an asset. Double-click an object to look at it.\n\n"
            "In the scene view, hold the right button to look round and fly with W, A, S, D, Q and E.");
    }

    // With no drafts isDone_ is set at once and the loop ends with this frame. "Save and close"
    // only saves: the next frame closes if the drafts are then empty, and after a failed save the
    // dialog stays.
    void AskBeforeClosing() {
        if (!isClosing_) return;
        isDone_ = workspace_.GetDrafts().IsEmpty();
        if (!ImGui::IsPopupOpen(UnsavedTitle)) ImGui::OpenPopup(UnsavedTitle);
        if (!ImGui::BeginPopupModal(UnsavedTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
        if (ImGui::Button("Save and close")) Save();
        ImGui::SameLine();
        if (ImGui::Button("Close without saving")) isDone_ = true;
        ImGui::SameLine();
        if (ImGui::Button("Keep editing")) {
            isClosing_ = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }

    LogPanel log_;
    Window window_{"Velmora Editor"};
    StageView stage_;
    // Needs window_ to exist first. It also reads settings.assets before workspace_ takes the
    // settings by move, so the order of these members matters.
    Gui gui_;
    Workspace workspace_;
    Ref<SceneObject> selection_;
    // When set, it takes the Fields panel from selection_; clicking an object clears it.
    std::optional<OpenAsset> asset_;
    std::vector<std::string> assetFiles_;
    // Set by a quit event and taken back by "Keep editing", whereas isDone_ ends the loop.
    bool isClosing_ = false;
    bool isDone_ = false;
};

}  // namespace

void RunEditorWindow(RuntimeSettings settings, const std::string& firstScene) {
    EditorWindow(std::move(settings), firstScene).Run();
}

}  // namespace Editor
