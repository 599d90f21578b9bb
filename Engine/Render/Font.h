#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Engine::Render {

enum class FontStyle { Regular, Bold };

struct Glyph {
    std::shared_ptr<Texture> texture;  // null for blanks
    int advance = 0;
    int width = 0;
    int height = 0;
};

// One face at one pixel size; glyphs are rendered once and kept.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The system's DejaVu face of this style at this size; null (logged) when missing.
    static std::shared_ptr<Font> Get(FontStyle style, int pixelSize);
    static std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
    static std::string SystemFontPath(FontStyle style);

    int PixelSize() const { return _size; }
    int LineHeight() const { return _lineHeight; }
    int Ascent() const { return _ascent; }
    const Glyph& GetGlyph(char32_t codePoint);
    // Whether the face has a glyph of its own for the character.
    bool Provides(char32_t codePoint);
    // Width in pixels of one line of UTF-8 text.
    int MeasureWidth(std::string_view utf8);

private:
    Font() = default;
    TTF_Font* _font = nullptr;
    // The face's file in memory, read by the font library while the face is open.
    std::shared_ptr<const std::vector<char>> _file;
    int _size = 0;
    int _lineHeight = 0;
    int _ascent = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<char32_t, bool> _provided;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontStyle style = FontStyle::Regular;
    int size = 44;
    Rgba8 color{0x2A, 0x2A, 0x40, 255};
    TextAlign align = TextAlign::Left;
    bool wrap = true;
    float lineSpacing = 1.f;
    // Rich tags: <b>…</b>, <color=#RRGGBB[AA]>…</color>, <size=N>…</size>.
    bool richText = true;
};

// One character placed by the layout, in pixels from the top left of the text box.
struct GlyphQuad {
    int charIndex = 0;  // index of the code point in the visible text
    char32_t codePoint = 0;
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    Rgba8 color;
    std::shared_ptr<Texture> texture;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    float width = 0.f;
    float height = 0.f;
    int lineCount = 0;
    // A word wider than the box was broken between two lines.
    bool brokeWord = false;
    std::u32string visibleText;
};

// Lays text out into per-character quads, wrapping at spaces within maxWidth (0 = no limit).
// A character that the style's face lacks is drawn with the first face of that face's
// fallback font table (FontAsset) that has it.
TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style, float maxWidth = 0.f);

std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace Engine::Render
