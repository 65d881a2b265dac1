/*
 * Checks in which order the renderer clears, draws, copies and drops framebuffers, since GPUs and
 * software rasterisers are each drawn on a way of their own. A CallRecord made before a draw
 * collects its calls. Summary turns them into one line that is compared with the expected text,
 * and HandOffs and HandOffsAmidTheScene count the flushes that Summary leaves out.
 * ExpectsTheGpuWay picks the column of expectations for the machine at hand. Two further tests
 * check the record's scissor flag and the choice of rasteriser by name, on which the rest leans.
 */
#include <cstdlib>

#include <GLES3/gl3.h>

#include "engine/render/gl/call_record.h"
#include "engine/render/gl/rasteriser.h"
#include "engine/render/quality.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/screen.h"

using namespace Engine;

namespace {

using Call = Gl::CallRecord::Call;
using Entry = Gl::CallRecord::Entry;

constexpr int Side = 64;

/// Whether this run should see the GPU's way: as ./check asks for it, or where the driver is no software
/// rasteriser of Mesa's.
bool ExpectsTheGpuWay() {
    const char* asked = std::getenv("VELMORA_GPU_PATH");
    if (asked && std::string_view(asked) == "1") return true;
    // A GL context has to be current here, as glGetString answers for the driver of that context.
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return !driver.starts_with("llvmpipe") && !driver.starts_with("softpipe");
}

// The letters come in the fixed order c, d, s, so that texts such as "cds" can be compared whole.
std::string BuffersOf(const Entry& entry) {
    std::string letters;
    if (entry.buffers & Gl::CallRecord::Color) letters += 'c';
    if (entry.buffers & Gl::CallRecord::Depth) letters += 'd';
    if (entry.buffers & Gl::CallRecord::Stencil) letters += 's';
    return letters;
}

/// The record as a line, with the framebuffers named by their part in it: the picture is the one asked for,
/// the shadows are drawn first, and any other holds the samples. Hand-offs are left out, and so a run of
/// draws is one.
std::string Summary(const std::vector<Entry>& entries, unsigned picture) {
    // Set by the first framebuffer named that is not the picture, so the names are right only
    // while the shadows come first. Samples drawn without shadows before them would be called
    // shadows.
    std::optional<unsigned> shadows;
    const auto name = [&](unsigned framebuffer) -> std::string {
        if (framebuffer == picture) return "picture";
        if (!shadows) shadows = framebuffer;
        return framebuffer == *shadows ? "shadows" : "samples";
    };
    std::vector<std::string> calls;
    for (const Entry& entry : entries) {
        std::string call;
        switch (entry.call) {
            // The continue goes on with the loop, so a flush never reaches the comparison below
            // and the draws on either side of it fall together.
            case Call::Flush: continue;
            case Call::Draw: call = "draw " + name(entry.target); break;
            case Call::Clear: call = "clear " + name(entry.target) + " " + BuffersOf(entry); break;
            case Call::Invalidate: call = "drop " + name(entry.target) + " " + BuffersOf(entry); break;
            case Call::Copy: call = "copy " + name(entry.source) + " to " + name(entry.target); break;
        }
        // Only neighbours that are alike are merged. With 7 as the picture, the calls draw 5, draw
        // 5, flush, draw 5, draw 7 give "draw shadows; draw picture".
        if (calls.empty() || calls.back() != call) calls.push_back(call);
    }
    return fmt::format("{}", fmt::join(calls, "; "));
}

/// Hand-offs made amid the drawing of the scene, between two draws into the framebuffer that it is drawn in
/// (the picture, or its samples). The shadows are drawn first.
int HandOffsAmidTheScene(const std::vector<Entry>& entries) {
    std::optional<unsigned> shadows;
    std::optional<unsigned> scene;
    int amid = 0;
    // Flushes since the last draw of the scene. They count only once another draw into the same
    // framebuffer follows, so those after the last draw are left out.
    int pending = 0;
    for (const Entry& entry : entries) {
        if (entry.call == Call::Flush) ++pending;
        if (entry.call != Call::Draw) continue;
        if (!shadows) shadows = entry.target;
        if (entry.target == *shadows) continue;
        // Before the scene's first draw there is no target to compare with, so flushes made during
        // the shadows are dropped. The calls draw 5, flush, draw 7, flush, draw 7, flush count as
        // one: the flush between the two draws into 7.
        if (scene == entry.target) amid += pending;
        scene = entry.target;
        pending = 0;
    }
    return amid;
}

// Counts flushes anywhere in the record, also those outside the scene, as a GPU should get none at
// all.
int HandOffs(const std::vector<Entry>& entries) {
    return static_cast<int>(std::ranges::count(entries, Call::Flush, &Entry::call));
}

// Doubled braces are how fmt writes a single one. The material is unlit, so the sphere shows
// exactly its own red and a pixel can be compared without a margin.
std::string Sphere(std::string_view name, std::string_view position) {
    return fmt::format(R"({{"name": "{}", "position": {}, "components": {{
        "MeshFilter": {{"mesh": {{"type": "SphereMesh", "radius": 3, "sides": 64, "rings": 32}}}},
        "MeshRenderer": {{"material": {{"lit": false, "color": "#ff0000"}}}}}}}})",
                       name, position);
}

/// Three spheres of some 4,000 triangles each, which fill the middle of a view along z from the origin.
class DrawingPath : public Test {
protected:
    void SetUp() override {
        game.LoadObjects(fmt::format("[{}, {}, {}]", Sphere("Left", "[-3, 0, 10]"),
                                     Sphere("Middle", "[0, 0, 9]"), Sphere("Right", "[3, 0, 10]")));
    }

    // Members are destroyed in reverse order, so the film gives up its framebuffer while screen
    // and game still exist.
    Testing::Screen screen;
    Testing::Harness game;
    View view{.fieldOfView = 90.0f};
    Gl::Framebuffer film = Gl::Framebuffer::WithColor({Side, Side});
};

TEST_F(DrawingPath, EachRasteriserIsDrawnOnItsOwnWay) {
    const bool onGpu = ExpectsTheGpuWay();
    const std::string_view way = onGpu
                                     ? "not the GPU's way, where every pass begins with a clear and what "
                                       "nothing reads is dropped"
                                     : "not the software rasteriser's way, where under a sky only depth and "
                                       "stencil are cleared and nothing is dropped";
    // A run checks only one of the two columns. At level 2 the scene goes into samples and is then
    // copied to the picture, while the lower levels draw into the picture itself. The software way
    // leaves colour uncleared where a sky will paint over it.
    const struct {
        int quality;
        bool showsSky;
        std::string_view gpu;
        std::string_view software;
    } cases[] = {
        {0, true, "clear shadows cds; draw shadows; clear picture cds; draw picture; drop picture ds",
         "clear shadows cds; draw shadows; clear picture ds; draw picture"},
        {1, false, "clear shadows cds; draw shadows; clear picture cds; draw picture; drop picture ds",
         "clear shadows cds; draw shadows; clear picture cds; draw picture"},
        {2, true,
         "clear shadows cds; draw shadows; clear samples cds; draw samples; clear picture cds; "
         "copy samples to picture; drop samples cds; drop picture ds",
         "clear shadows cds; draw shadows; clear samples ds; draw samples; copy samples to picture"},
    };
    // Names no framebuffer, and so stands for the window, which is framebuffer 0. Both targets
    // must give the same line, since Summary calls either of them the picture.
    const Gl::Viewport window{.size = {Side, Side}};
    for (const auto& [quality, showsSky, gpu, software] : cases) {
        Quality::SetLevel(quality);
        view.showsSky = showsSky;
        for (const Gl::Viewport& picture : {film.Whole(), window}) {
            const std::string where =
                fmt::format("quality {}, {}, into {}", quality, showsSky ? "a sky" : "no sky",
                            picture.framebuffer == 0 ? "the window" : "a framebuffer");
            // Left on over one corner, as by a pass that cut its drawing to a rectangle: no clear may be cut
            // by it, and none of the picture left out.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
            // Made anew for each picture and just before the draw, so that its entries are those
            // of this draw alone.
            const Gl::CallRecord record;
            Renderer::Current().Draw(view, picture);
            const std::vector<Entry>& calls = record.Entries();

            EXPECT_EQ(Summary(calls, picture.framebuffer), onGpu ? gpu : software) << where << ": " << way;
            // This means something only because the flag can also be true, which the test of the
            // scissor below shows.
            EXPECT_THAT(calls, Each(testing::Field(&Entry::scissored, false)))
                << where << ": a clear cut by the scissor";
            if (onGpu) {
                EXPECT_EQ(HandOffs(calls), 0) << where << ": a GPU is handed the frame in batches";
            } else {
                // Flushes before the scene or at the end of the frame would not do: the rasteriser
                // is to work on the scene while the rest is still being sent.
                EXPECT_GE(HandOffsAmidTheScene(calls), 1)
                    << where << ": a software rasteriser is not handed the scene in batches as it is drawn";
            }
            // The spheres cover the middle, so red there shows that neither the drops nor the copy
            // lost the colour. The calls alone could not tell.
            EXPECT_EQ(picture.ReadOpaque().At(Side / 2, Side / 2), Color32(255, 0, 0, 255)) << where;
        }
    }
}

TEST_F(DrawingPath, ASceneHiddenByTheOverlayIsNotDrawnYetTheWindowIsLetGoOf) {
    game.LoadObjects(R"([{"name": "Eye", "components": {"Camera": {}}},
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Plate", "components": {"Image": {"color": "#2040c0"}}}]}])");
    const Gl::CallRecord record;
    const Picture picture = screen.Capture({Side, Side});

    // The film that the screen draws into is the first framebuffer that the record names.
    ASSERT_THAT(record.Entries(), Not(IsEmpty()));
    // Summary is given the window as its picture, so a draw into any other framebuffer would
    // appear under another name and fail the comparison.
    const unsigned window = record.Entries().front().target;
    // The same line is expected on both ways. Colour can be dropped along with depth and stencil
    // because the plate writes every pixel, as the check of the whole picture below confirms.
    EXPECT_EQ(Summary(record.Entries(), window), "drop picture cds; draw picture")
        << "the window under an opaque plate is to be let go of, and the scene behind it not drawn";
    EXPECT_THAT(picture.pixels, Each(Color32(0x20, 0x40, 0xc0, 255)));
}

TEST_F(DrawingPath, TheRecordSaysWhetherAClearIsCutByTheScissor) {
    for (const bool isScissored : {false, true}) {
        if (isScissored) {
            glEnable(GL_SCISSOR_TEST);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Gl::CallRecord record;
        // The clear is only noted, not made, so the flag has to come from the scissor state at the
        // moment of the note.
        Gl::CallRecord::NoteClear(film.Whole().framebuffer, Gl::CallRecord::Color);
        ASSERT_THAT(record.Entries(), SizeIs(1));
        EXPECT_EQ(record.Entries().front().scissored, isScissored);
    }
    // The last round leaves the scissor test on, and it would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Works on names alone, so it needs neither the fixture nor the driver that happens to be present.
TEST(RasteriserChoice, FollowsTheDriversNameUnlessTheGpuWayIsAskedFor) {
    using enum Gl::Rasteriser;
    // Unset, empty and "0" leave the choice to the driver's name, while "1" and "yes" ask for the
    // GPU's way. "0" does not force the software way: an Adreno stays a GPU with it. A driver
    // without a name counts as a GPU.
    const struct {
        const char* renderer;
        const char* gpuPath;
        Gl::Rasteriser chosen;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, Software},
        {"softpipe", "", Software},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "0", Software},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "1", Gpu},
        {"softpipe", "yes", Gpu},
        {"Mali-G78", nullptr, Gpu},
        {"Adreno (TM) 650", "0", Gpu},
        {nullptr, nullptr, Gpu},
    };
    for (const auto& [renderer, gpuPath, chosen] : cases) {
        // Either text may be null, and streaming a null char pointer is not allowed, so the
        // message puts words in its place.
        EXPECT_EQ(Gl::RasteriserNamed(renderer, gpuPath), chosen)
            << (renderer ? renderer : "no name") << " with VELMORA_GPU_PATH "
            << (gpuPath ? gpuPath : "unset");
    }
}

}  // namespace
