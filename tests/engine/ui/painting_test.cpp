/*
 * Paints canvases and examines the vertices, batches and flags that come out, without comparing
 * pictures. Tests change a component or move a pointer, paint again and read the result, mostly as
 * the bounds of everything drawn. The typesetter is tested by itself, with letters turned back
 * into a string.
 */
#include "engine/core/bounds.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/painting/canvas_painter.h"
#include "engine/ui/text/typesetter.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

struct Painting : UiFixture {
    Bounds Painted() {
        Bounds bounds;
        // The bounds take in whatever is painted, rings and shadows included, so tests that
        // measure one thing keep the canvas otherwise bare.
        for (const Overlay::Vertex& vertex : painter.Paint().vertices) bounds.Include({vertex.position, 0});
        return bounds;
    }

    CanvasPainter painter;
};

TEST_F(Painting, TextsAreBrokenShortenedAndCleanedUp) {
    const Font font("fonts/Play-Regular.ttf");
    const struct {
        std::string_view text;
        TextOverflow overflow;
        std::u32string lines;
    } cases[] = {
        {"00 00 000\n0", TextOverflow::Wrap, U"0000/000/0"},
        {"0000000", TextOverflow::Wrap, U"00000/00"},
        {"0000000", TextOverflow::Ellipsis, U"0000…"},
        {"00000", TextOverflow::Ellipsis, U"00000"},
        {"<b>\n\t{0}", TextOverflow::Clip, U"<b>{0}"},
        {"é\xff\xc0\xaf!\xe2\x82", TextOverflow::Spill, U"é\uFFFD\uFFFD\uFFFD!\uFFFD\uFFFD"},
    };
    Typesetter typesetter;
    for (const auto& [text, overflow, expected] : cases) {
        const TextStyle style{.fontSize = 10, .overflow = overflow, .equalWidthDigits = true};
        // The factor 58 is 5.8 digits at font size 10. Equal digit widths keep the count
        // independent of which digits are used.
        const auto letters = typesetter.Set(text, style, font, {font.WidestDigit() * 58, 100});
        std::u32string lines;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // With y pointing up, a lower pen means a new line.
            if (i > 0 && letters[i].pen.y < letters[i - 1].pen.y) lines += U'/';
            lines += letters[i].character;
        }
        EXPECT_EQ(lines, expected) << text;
    }
    // A character that the font lacks is drawn as a question mark.
    EXPECT_EQ(font.GlyphFor(U'日'), font.GlyphFor('?'));
}

TEST_F(Painting, PicturesKeepTheirProportionsAndFillFromTheLeft) {
    LoadCanvas({Node("Card", R"("LayoutRect": {"size": [400, 100]}, "Image": {"fit": "Fit"})")});
    Image& image = Find<Image>();
    image.picture = std::make_shared<Picture>(20, 10);
    // The 2:1 picture is limited by the card's height of 100, hence 200 wide.
    EXPECT_EQ(Painted().Size(), Vec3(200, 100, 0));

    image.fit = PictureFit::Cover;
    image.fillAmount = 0.5f;
    // The card spans 440 to 840, and half of it filled from the left ends at 640.
    EXPECT_EQ(Painted().max, Vec3(640, 410, 0));
    // Covering 400x100 with a 2:1 picture makes it 400x200, so a quarter is cut off at top and
    // bottom: v starts at 0.25. Filling half stops u at 0.5.
    EXPECT_EQ(painter.Paint().vertices[2].uv, Vec2(0.5f, 0.25f));
}

TEST_F(Painting, StatesMultiplyTheColourAndLeaveItAlone) {
    LoadCanvas({Node(
        "Go", R"("LayoutRect": {"size": [90, 90]}, "Button": {}, "Image": {"color": [0, 0.5, 0, 1]})")});
    const auto green = [&] { return painter.Paint().vertices.front().color.g; };
    EXPECT_EQ(green(), 0.5f);
    mouse.MoveTo("Go");
    EXPECT_GT(green(), 0.55f);
    mouse.Down("Go");
    EXPECT_LT(green(), 0.45f);
    Find<Button>().interactable = false;
    EXPECT_LT(green(), 0.3f);
    // The tints apply while painting. Were they written into the component, they would pile up
    // from state to state.
    EXPECT_EQ(Find<Image>().color, (Color{0, 0.5f, 0, 1}));
}

TEST_F(Painting, TheFocusedControlWearsItsRingHoweverItGotTheFocus) {
    const auto square = [](std::string_view name, int x, std::string_view more) {
        return Node(name, fmt::format(R"("LayoutRect": {{"anchoredPosition": [{}, 0], "size": [90, 90]}},
                                         "Image": {{}}, "Button": {{{}}})",
                                      x, more));
    };
    LoadCanvas({square("Left", -200, R"("takesFocus": true)"), square("Right", 200, "")});
    // The ring lies outside the squares, which span 490 units from the left edge of one to the right of the
    // other.
    const auto ringSide = [&] {
        Step();
        const Bounds painted = Painted();
        // Left's square begins at 640 - 200 - 45 = 395, so anything painted further left is its
        // ring. A width of exactly 490 means there is no ring.
        return painted.Size().x == 490 ? "none" : painted.min.x < 395 ? "Left" : "Right";
    };
    EXPECT_STREQ(ringSide(), "Left");

    Pointer finger(*this, 0);
    const std::pair<std::string_view, std::function<void(std::string_view)>> ways[] = {
        {"a moving mouse", [&](std::string_view path) { mouse.MoveTo(path); }},
        {"a click", [&](std::string_view path) { mouse.Click(path); }},
        {"a touch", [&](std::string_view path) { finger.Click(path); }},
    };
    for (const auto& [way, take] : ways) {
        // Left holds the focus at first and again after each round, so taking Right first makes
        // every step a real change of focus.
        for (const char* name : {"Right", "Left"}) {
            take(name);
            ASSERT_EQ(Ui::Focused()->Object().name, name) << way;
            EXPECT_STREQ(ringSide(), name) << way;
        }
    }
}

TEST_F(Painting, WhatCannotBeSeenIsNotDrawn) {
    LoadCanvas({Kit("Panel", "Panel", 0, 0), Node("Fader", R"("Image": {})")});
    EXPECT_THAT(painter.Paint().batches, SizeIs(1));
    EXPECT_TRUE(painter.Paint().hidesScene);

    // Full transparency and zero scale are two ways to be invisible, and either has to keep its
    // object out of the batches.
    Get<Image>("Fader").color.a = 0;
    Object("Panel").SetLocalScale(Vec3(0));
    EXPECT_THAT(painter.Paint().batches, IsEmpty());
    EXPECT_FALSE(painter.Paint().hidesScene);
}

TEST_F(Painting, LettersKeepComingWhenTheGlyphSheetFillsUp) {
    LoadCanvas({Node("Text", R"("Label": {"text": "GO"})")});
    // Each size needs its own large glyphs, forty sizes in all. Were a letter left out once the
    // sheet is full, the text would come out too narrow.
    for (float size = 400; size < 440; ++size) {
        Find<Label>().fontSize = size;
        ASSERT_GT(Painted().Size().x, size);
    }
}

TEST_F(Painting, AbsurdNumbersDoNoHarm) {
    // Nothing is expected of the picture: the test passes if the calls return and TearDown finds
    // no errors logged. 3e38 still fits a float, but doubling it overflows to infinity.
    for (const char* number : {"0", "-5", "1e-30", "1e30", "-1e30", "3e38"}) {
        for (const char* size : {"[200, 50]", "[3e38, 1e30]"}) {
            LoadCanvas({Node("Odd",
                             fmt::format(R"("LayoutRect": {{"size": {1}, "clipsChildren": true}},
                "Image": {{"cornerRadius": {0}, "borderWidth": {0}, "shadowBlur": {0}, "shadowColor": "#000000"}},
                "Label": {{"text": "a b", "overflow": "Wrap", "fontSize": {0}, "outlineWidth": {0}}},
                "Slider": {{"maxValue": {0}}}, "ScrollView": {{"content": "Pages"}},
                "Carousel": {{"pageDistance": {0}, "sideScale": {0}}})",
                                         number, size),
                             {Node("Pages", "", {Kit("Title", "A", 0, 0), Kit("Title", "B", 0, 0)})})});
            // Dragging and turning the wheel run the scrolling and carousel arithmetic on these
            // numbers too, before anything is painted.
            mouse.Drag("Canvas", {-100, 0}, 0.04f);
            mouse.TurnWheel("Canvas", -1);
            painter.Paint();
        }
    }
}

}  // namespace
}  // namespace Testing
