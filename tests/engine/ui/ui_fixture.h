/*
 * Builds scenes for the UI tests from JSON text and offers a mouse, a list of clicks and a way to
 * read positions. Node, Kit and ButtonAt return strings that nest as children, and LoadCanvas
 * wraps them in a canvas, loads it and subscribes to its buttons. Tests then act through the
 * harness or a pointer.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/ui.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/pointer.h"

namespace Testing {

/// A canvas whose buttons note their clicks.
class UiFixture : public Test, public Harness {
protected:
    using Harness::Harness;

    // Errors logged at any time during a test make it fail, even if its own expectations hold.
    void TearDown() override { EXPECT_THAT(Errors(), IsEmpty()); }

    void LoadCanvas(const std::vector<std::string>& children) {
        LoadObjects(fmt::format("[{}]", Node("Canvas", R"("Canvas": {})", children)));
        // Inactive buttons are included because tests show some of them later. Buttons created
        // after this loop are not recorded.
        for (const auto& button : Engine::World::FindAll<Engine::Button>(Engine::Search::IncludeInactive))
            button->onClick.Subscribe(button.Get(), [=, this] { clicks.push_back(button->Object().name); });
    }

    static std::string Node(std::string_view name, std::string_view components,
                            const std::vector<std::string>& children = {}) {
        // Doubled braces print as single ones. The components go in as raw JSON members, without
        // their outer braces.
        return fmt::format(R"({{"name": "{}", "components": {{{}}}, "children": [{}]}})", name, components,
                           fmt::join(children, ","));
    }

    /// One of the kit's templates, so far from its parent's middle.
    static std::string Kit(std::string_view kind, std::string_view name, int x, int y,
                           std::string_view components = R"("OpacityGroup": {})") {
        // A comma precedes the last placeholder, so components must not be empty. The default
        // argument is there to fill that place.
        return fmt::format(R"({{"name": "{}", "template": "templates/ui/{}.json",
                                "components": {{"LayoutRect": {{"anchoredPosition": [{}, {}]}}, {}}}}})",
                           name, kind, x, y, components);
    }

    static std::string ButtonAt(std::string_view name, int x, int y, std::string_view fields = {}) {
        return Kit("SecondaryButton", name, x, y, fmt::format(R"("Button": {{{}}})", fields));
    }

    Engine::Vec2 CentreOf(std::string_view path) const {
        // Brings the layout up to date first, so changes made since the last frame count. Rounding
        // allows exact comparison with whole numbers.
        Engine::Ui::UpdateLayout();
        return glm::round(Engine::Placement::Of(Object(path)).Centre());
    }

    Pointer mouse{*this};
    std::vector<std::string> clicks;
};

}  // namespace Testing
