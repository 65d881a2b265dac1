#pragma once

#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "ledrin/core/page_manager.h"
#include "ledrin/register_ledrin.h"
#include "support/harness.h"
#include "support/matchers.h"

namespace Ledrin::Core {

/// A canvas with the pages A, B and C, of which only A starts active, and a page manager that opens on A.
class PagesHarness : public Testing::Harness {
public:
    /// What a test changes, each as a piece of the scene file.
    struct Scene {
        std::string settings;  ///< Fields of the default transition settings.
        std::string manager;   ///< Further fields of the page manager, each after a comma.
        std::string objects;   ///< Further roots, each after a comma.
        std::string tweenSystem = "BuiltIn";
    };

    explicit PagesHarness(const Scene& scene) : Harness({&RegisterLedrin}) {
        WriteAsset("resources/TweenSettings.json", R"({"selectedSystem": ")" + scene.tweenSystem + R"("})");
        LoadObjects(R"([
            {"name": "Manager", "components": {"PageManager": {"firstPage": "A",
                "transitionSettingsManager": {"defaultTransitionSettings": {)" +
                    scene.settings + "}}" + scene.manager + R"(}}},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [
                {"name": "A", "components": {"Page": {}}},
                {"name": "B", "active": false, "components": {"Page": {}}},
                {"name": "C", "active": false, "components": {"Page": {}}}]})" +
                    scene.objects + "]");
    }
    PagesHarness() : PagesHarness(Scene{}) {}

    PageManager& Manager() const { return *PageManager::Instance(); }
    Page& PageAt(std::string_view name) const { return Get<Page>(name); }
    std::string Current() const { return PageName(Manager().CurrentPage()); }

    Engine::Vec2 Position(std::string_view page) const { return PageAt(page).PageRect()->anchoredPosition; }
    float Opacity(std::string_view page) const { return PageAt(page).OpacityGroup()->opacity; }
    float Scale(std::string_view page) const { return Object(page).LocalScale().x; }

    void Finish() {
        ASSERT_TRUE(RunUntil([this] { return !Manager().IsTransitioning(); }, 5.0f));
    }

    void GoTo(std::string_view page, TransitionType type = TransitionType::Default) {
        Manager().NavigateToPage(PageAt(page), type);
        Finish();
    }

    void GoBack() {
        Manager().NavigateBack();
        Finish();
    }
};

}  // namespace Ledrin::Core
