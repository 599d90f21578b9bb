/*
 * Checks textures, text layout, font reuse and the SDL backend against real files and real pixels.
 * The backend tests draw with SDL's software renderer under the dummy video driver, so they need
 * no display. Both keep the backend in an inner block so that it is destroyed before the SDL
 * renderer its textures belong to.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Render/Font.h"
#include "Engine/Render/SdlBackend.h"
#include "Engine/Render/Texture.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine::Render;

TEST(TextureTest, HexColoursAndPngRoundTrip) {
    // The leading # is optional, eight digits carry alpha last, and a malformed string yields the
    // default colour.
    EXPECT_EQ(Rgba8::FromHex("#3DC25B"), (Rgba8{0x3D, 0xC2, 0x5B, 255}));
    EXPECT_EQ(Rgba8::FromHex("00000040"), (Rgba8{0, 0, 0, 0x40}));
    EXPECT_EQ(Rgba8::FromHex("#12"), Rgba8{});

    std::string path = Engine::Testing::ScratchFolder().string() + "/solid.png";
    // Unequal sides would expose swapped width and height, and an alpha below 255 would expose
    // colours altered by it on the way through the file.
    auto solid = Texture::Solid(4, 3, 10, 20, 30, 200);
    ASSERT_TRUE(WritePng(path, 4, 3, solid->Pixels()));
    auto loaded = Texture::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 4);
    EXPECT_EQ(loaded->Height(), 3);
    EXPECT_EQ(loaded->Pixels(), solid->Pixels());
    std::string error;
    EXPECT_EQ(Texture::Load(path + ".missing", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(FontTest, LaysOutPerCharacterQuadsWithWrapAndRichTags) {
    auto plain = LayoutText("Hello", {});
    ASSERT_EQ(plain.quads.size(), 5u);
    EXPECT_EQ(plain.lineCount, 1);
    EXPECT_GT(plain.width, 0.f);
    for (std::size_t i = 1; i < plain.quads.size(); ++i) EXPECT_GT(plain.quads[i].x, plain.quads[i - 1].x);

    float oneWord = LayoutText("Hello", {}).width;
    // Two words and a space never fit in one and a half word widths, so each word takes its own
    // line.
    auto wrapped = LayoutText("Hello Hello Hello", {}, oneWord * 1.5f);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.width, oneWord * 1.5f);

    TextStyle style;
    style.color = {1, 2, 3, 255};
    // Tags produce no quads, and the closing tag brings back the style's own colour.
    auto rich = LayoutText("a<color=#FF0000>b</color>c", style);
    ASSERT_EQ(rich.quads.size(), 3u);
    EXPECT_EQ(rich.visibleText, U"abc");
    EXPECT_EQ(rich.quads[0].color, (Rgba8{1, 2, 3, 255}));
    EXPECT_EQ(rich.quads[1].color, (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(rich.quads[2].color, (Rgba8{1, 2, 3, 255}));

    // The first two bytes form one character; the stray 0xFF becomes the replacement character.
    EXPECT_EQ(DecodeUtf8("\xC3\xA9\xFF"), U"\u00E9\uFFFD");
}

TEST(FontTest, AFaceInUseStaysOpenWithItsGlyphsWhileManyOtherSizesPass) {
    // Held weakly so that the test itself does not keep the face open.
    std::weak_ptr<Font> face = Font::Get(FontStyle::Regular, 21);
    ASSERT_FALSE(face.expired());
    const Glyph* glyph = &face.lock()->GetGlyph(U'A');
    // A label drawn every frame while another text grows through many sizes.
    for (int size = 60; size < 160; ++size) {
        // A hundred other sizes pass through, while the small face is asked for again each time
        // and so stays in recent use.
        ASSERT_NE(Font::Get(FontStyle::Bold, size), nullptr);
        ASSERT_NE(Font::Get(FontStyle::Regular, 21), nullptr);
    }
    ASSERT_FALSE(face.expired()) << "the face in use was closed";
    // The same address means the glyph was neither rendered again nor moved.
    EXPECT_EQ(&face.lock()->GetGlyph(U'A'), glyph) << "its glyph is rendered once";
}

TEST(FontTest, EverySizeOfAFaceReadsTheFileOnceAndAMissingFileIsAnError) {
    // A face whose file is gone after its first size opens its other sizes from memory.
    const auto face = Engine::Testing::ScratchFolder() / "face.ttf";
    // Overwriting lets the test run again when the folder still holds an earlier copy.
    std::filesystem::copy_file(Font::SystemFontPath(FontStyle::Regular), face,
                               std::filesystem::copy_options::overwrite_existing);
    auto small = Font::Open(face.string(), 17);
    ASSERT_NE(small, nullptr);
    // With the file gone, the larger size can only come from data kept since the first open.
    std::filesystem::remove(face);
    auto large = Font::Open(face.string(), 53);
    ASSERT_NE(large, nullptr);
    EXPECT_GT(large->LineHeight(), small->LineHeight());
    const Glyph& glyph = large->GetGlyph(U'W');
    ASSERT_NE(glyph.texture, nullptr);
    EXPECT_GT(glyph.width, small->GetGlyph(U'W').width);

    EXPECT_EQ(Font::Open((Engine::Testing::ScratchFolder() / "none.ttf").string(), 20), nullptr);
    auto empty = Engine::Testing::ScratchFolder() / "empty.ttf";
    // Creates a file of zero bytes, which exists but holds no face.
    std::ofstream{empty}.flush();
    EXPECT_EQ(Font::Open(empty.string(), 20), nullptr);
}

TEST(SdlBackendTest, DrawsGeometryIntoTheFrameAndWritesIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr);
    {
        SdlBackend backend(renderer);
        backend.BeginFrame({0, 0, 0, 255});
        Rgba8 red{255, 0, 0, 255};
        Vertex quad[4] = {{0, 0, red}, {32, 0, red}, {32, 32, red}, {0, 32, red}};
        // Two triangles share the diagonal from corner 0 to corner 2; both quads use these
        // indices.
        int indices[6] = {0, 1, 2, 0, 2, 3};
        backend.DrawGeometry(nullptr, quad, indices);
        auto tex = Texture::Solid(2, 2, 0, 0, 255);
        // Vertex colours multiply the texture's, so the default colour leaves the blue as it is.
        Rgba8 white{};
        Vertex textured[4] = {
            {40, 0, white, 0, 0}, {64, 0, white, 1, 0}, {64, 32, white, 1, 1}, {40, 32, white, 0, 1}};
        backend.DrawGeometry(tex.get(), textured, indices);
        backend.EndFrame();
        EXPECT_EQ(backend.DrawCalls(), 2);
        std::vector<std::uint8_t> pixels;
        ASSERT_TRUE(backend.ReadPixels(pixels));
        auto at = [&](int x, int y) {
            // Rows are 64 pixels wide, as the window is, with four bytes to a pixel.
            std::size_t i = (static_cast<std::size_t>(y) * 64 + x) * 4;
            return Rgba8{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
        };
        EXPECT_EQ(at(10, 10), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(at(50, 10), (Rgba8{0, 0, 255, 255}));
        // The quads end at x = 32 and start at x = 40, so x = 36 still shows the clear colour.
        EXPECT_EQ(at(36, 10), (Rgba8{0, 0, 0, 255}));
        EXPECT_TRUE(backend.WriteFramePng(Engine::Testing::ScratchFolder().string() + "/frame.png"));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

TEST(SdlBackendTest, DropsTheUploadedCopiesOfTexturesThatAreGone) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr);
    {
        SdlBackend backend(renderer);
        Rgba8 white{};
        Vertex quad[4] = {{0, 0, white, 0, 0}, {8, 0, white, 1, 0}, {8, 8, white, 1, 1}, {0, 8, white, 0, 1}};
        int indices[6] = {0, 1, 2, 0, 2, 3};
        auto kept = Texture::Solid(2, 2, 0, 0, 255);
        // Textures made and dropped while frames run, as glyphs of passing sizes are.
        for (int frame = 0; frame < 200; ++frame) {
            backend.BeginFrame({0, 0, 0, 255});
            backend.DrawGeometry(kept.get(), quad, indices);
            auto passing = Texture::Solid(2, 2, 255, 0, 0);
            backend.DrawGeometry(passing.get(), quad, indices);
            // Released before EndFrame, so a sweep at the end of this very frame can already drop
            // its copy.
            passing.reset();
            backend.EndFrame();
        }
        // Sweeps fall at the ends of frames 60, 120 and 180, before 64 copies can be added. Frames
        // 181 to 200 then leave at most twenty passing copies beside the kept one, well under the
        // bound.
        EXPECT_LE(backend.UploadedCount(), 70u);
        // Twenty frames have passed since the last sweep, so the next comes forty frames into this
        // loop and leaves only the kept texture.
        for (int frame = 0; frame < 60; ++frame) {
            backend.BeginFrame({0, 0, 0, 255});
            backend.DrawGeometry(kept.get(), quad, indices);
            backend.EndFrame();
        }
        EXPECT_EQ(backend.UploadedCount(), 1u);
        // The live texture's copy is still the one drawn.
        std::vector<std::uint8_t> pixels;
        ASSERT_TRUE(backend.ReadPixels(pixels));
        // The last frames draw only the kept texture over the top left corner, so blue there shows
        // that its copy survived the sweeps.
        EXPECT_EQ((Rgba8{pixels[0], pixels[1], pixels[2], pixels[3]}), (Rgba8{0, 0, 255, 255}));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
