/*
 * Opens and caches font faces, renders glyphs to textures on demand and lays out styled text as
 * positioned quads. Font::Open goes through one shared library that finds faces by path and size,
 * and each face keeps its own glyphs. LayoutText decodes the text, turns rich tags into a style
 * per character, breaks the characters into lines and then places them. It looks up the face again
 * for each character in each pass, so it relies on these caches for speed.
 */
#include "Engine/Render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "Engine/Log/Log.h"
#include "Engine/Render/FontAsset.h"
#include "Engine/Text/Utf8.h"

namespace Engine::Render {

namespace {

struct FontLibrary {
    // Faces stay open with the glyphs they rendered; beyond the capacity the one used longest
    // ago is let go (it closes once nobody else holds it). A text that grows or shrinks over
    // a few frames touches many sizes: faces let go in the order they were opened would be
    // opened and their glyphs rendered again for every screen that shows them.
    static constexpr std::size_t Capacity = 96;
    struct Kept {
        std::shared_ptr<Font> font;
        std::uint64_t lastUse = 0;
    };
    // open finds a face that somebody still holds, kept holds the recent ones alive, and files
    // shares the bytes of a path between sizes.
    std::map<std::pair<std::string, int>, std::weak_ptr<Font>> open;
    std::map<std::string, std::shared_ptr<const std::vector<char>>> files;
    std::map<std::pair<std::string, int>, Kept> kept;
    std::uint64_t uses = 0;
    bool ready = false;

    void Keep(const std::pair<std::string, int>& key, const std::shared_ptr<Font>& font) {
        // uses only rises, so the entry just stamped is not the oldest. One call adds at most one
        // entry, so letting one go brings the map back to Capacity.
        auto& entry = kept[key];
        entry.font = font;
        entry.lastUse = ++uses;
        if (kept.size() <= Capacity) return;
        auto oldest = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (oldest == kept.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        kept.erase(oldest);
    }

    bool EnsureInit() {
        if (!ready) {
            if (TTF_Init() != 0) {
                Engine::Log::Error(fmt::format("[Render] Font library unavailable: {}", TTF_GetError()));
                return false;
            }
            ready = true;
        }
        return true;
    }
    ~FontLibrary() {
        // Faces held only here must close before TTF_Quit shuts the library down.
        kept.clear();
        if (ready) TTF_Quit();
    }
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    return Engine::Text::Utf8::Decode(utf8);
}

Font::~Font() {
    // The destructor body runs before members are destroyed, so the bytes in _file still exist
    // while the face closes.
    if (_font) TTF_CloseFont(_font);
}

std::string Font::SystemFontPath(FontStyle style) {
    const char* name = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    return std::string("/usr/share/fonts/truetype/dejavu/") + name;
}

std::shared_ptr<Font> Font::Get(FontStyle style, int pixelSize) {
    return Open(SystemFontPath(style), pixelSize);
}

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    auto& library = Library();
    // The clamp comes before the key, so sizes 0 and 1 share one face.
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(path, pixelSize);
    if (auto found = library.kept.find(key); found != library.kept.end()) {
        found->second.lastUse = ++library.uses;
        return found->second.font;
    }
    // A face dropped from kept may still be held elsewhere; taking it back avoids a second copy
    // with its own glyphs.
    if (auto found = library.open[key].lock()) {
        library.Keep(key, found);
        return found;
    }
    if (!library.EnsureInit()) return nullptr;
    // Every size of a face reads from one copy of its file in memory: a glyph rendered while
    // a screen opens costs no file reads.
    auto& file = library.files[path];
    if (!file) {
        std::ifstream in(path, std::ios::binary);
        if (in)
            file = std::make_shared<const std::vector<char>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    }
    // SDL reads the bytes in place without copying them. An unreadable or empty file leaves source
    // null, and the face is then opened by path.
    SDL_RWops* source =
        file && !file->empty() ? SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())) : nullptr;
    TTF_Font* ttf = source ? TTF_OpenFontRW(source, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
    if (!ttf) {
        Engine::Log::Error(fmt::format("[Render] Unable to open font {}: {}", path, TTF_GetError()));
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_font = ttf;
    // The face goes on reading from this memory, so it shares ownership of the bytes.
    if (source) font->_file = file;
    font->_size = pixelSize;
    font->_lineHeight = TTF_FontLineSkip(ttf);
    font->_ascent = TTF_FontAscent(ttf);
    library.open[key] = font;
    library.Keep(key, font);
    return font;
}

// A code point is rendered once per face and the result is kept even when metrics or rendering
// fail; such a glyph has advance 0 or no texture and is not tried again.
const Glyph& Font::GetGlyph(char32_t codePoint) {
    auto found = _glyphs.find(codePoint);
    if (found != _glyphs.end()) return found->second;
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
        glyph.advance = advance;
    if (codePoint != U' ' && codePoint != U'\n') {
        // White lets one texture serve all colours, since LayoutText puts the colour in each quad.
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codePoint, white);
        if (surface) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            if (rgba) {
                std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
                SDL_LockSurface(rgba);
                // Surface rows can be padded to pitch bytes while pixels is tightly packed, so
                // rows are copied one at a time.
                for (int y = 0; y < rgba->h; ++y)
                    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                                static_cast<const std::uint8_t*>(rgba->pixels) +
                                    static_cast<std::size_t>(y) * rgba->pitch,
                                static_cast<std::size_t>(rgba->w) * 4);
                SDL_UnlockSurface(rgba);
                glyph.width = rgba->w;
                glyph.height = rgba->h;
                glyph.texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
                SDL_FreeSurface(rgba);
            }
        }
    }
    return _glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

bool Font::Provides(char32_t codePoint) {
    auto found = _provided.find(codePoint);
    if (found != _provided.end()) return found->second;
    // A line break counts as provided, so it never sends LayoutText looking for a fallback face.
    bool provided = codePoint == U'\n' || TTF_GlyphIsProvided32(_font, codePoint) != 0;
    _provided.emplace(codePoint, provided);
    return provided;
}

int Font::MeasureWidth(std::string_view utf8) {
    int width = 0;
    for (char32_t cp : DecodeUtf8(utf8)) width += GetGlyph(cp).advance;
    return width;
}

namespace {

struct StyledChar {
    char32_t cp;
    Rgba8 color;
    FontStyle style;
    int size;
};

int ParseInt(std::string_view text, int fallback) {
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
        any = true;
        // Checked after each digit, so value never passes 100009 and cannot overflow. 10000 is
        // accepted, 10001 gives the fallback.
        if (value > 10000) return fallback;
    }
    return any ? value : fallback;
}

// Splits rich tags from the text; unknown tags stay as written.
std::vector<StyledChar> ParseRich(const std::u32string& text, const TextStyle& style) {
    std::vector<StyledChar> out;
    // Each list is a stack whose first entry is the base style. Closing tags never pop that entry,
    // so back() stays valid even after a stray closing tag.
    std::vector<Rgba8> colors{style.color};
    std::vector<FontStyle> faces{style.style};
    std::vector<int> sizes{style.size};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (style.richText && text[i] == U'<') {
            auto close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (std::size_t k = i + 1; k < close; ++k) Engine::Text::Utf8::Append(tag, text[k]);
                bool handled = true;
                if (tag == "b") {
                    faces.push_back(FontStyle::Bold);
                } else if (tag == "/b") {
                    if (faces.size() > 1) faces.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
                    colors.push_back(Rgba8::FromHex(value.c_str()));
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    // A bad number repeats the current size, so the matching closing tag still has
                    // an entry to pop.
                    sizes.push_back(ParseInt(tag.substr(5), sizes.back()));
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is added here; the rest follows as ordinary characters
        // in later turns.
        out.push_back({text[i], colors.back(), faces.back(), sizes.back()});
    }
    return out;
}

}  // namespace

// Makes two passes over the visible characters: the first picks line ranges and heights, the
// second places quads once each line's width and ascent are known. A maxWidth of 0 or less turns
// off wrapping and alignment.
TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextLayoutResult result;
    auto chars = ParseRich(DecodeUtf8(utf8), style);
    for (auto& c : chars) result.visibleText.push_back(c.cp);

    struct Line {
        std::size_t begin, end;  // [begin, end) into chars
        float width;
        int height;
        int ascent;
    };
    std::vector<Line> lines;
    auto fontOf = [&](const StyledChar& c) {
        auto font = Font::Get(c.style, c.size);
        // The styled face wins, then the first fallback that has the character, then the styled
        // face after all. The result is null only when the styled face cannot be opened.
        if (!font || font->Provides(c.cp)) return font;
        if (auto asset = FontAsset::Find(Font::SystemFontPath(c.style))) {
            for (const auto& fallback : asset->FallbackFontTable()) {
                if (!fallback) continue;
                auto face = fallback->Face(c.size);
                if (face && face->Provides(c.cp)) return face;
            }
        }
        return font;
    };
    auto advanceOf = [&](const StyledChar& c) -> float {
        auto font = fontOf(c);
        return font ? static_cast<float>(font->GetGlyph(c.cp).advance) : 0.f;
    };

    std::size_t lineStart = 0;
    float width = 0.f;
    std::size_t lastSpace = std::string::npos;
    float widthAtSpace = 0.f;
    // Reads lineStart, so callers must close a line before moving it. The tallest face sets the
    // height; a line without characters takes the base style's, or style.size when that face
    // cannot be opened.
    auto closeLine = [&](std::size_t end, float lineWidth) {
        int height = 0, ascent = 0;
        for (std::size_t k = lineStart; k < end; ++k) {
            if (auto font = fontOf(chars[k])) {
                height = std::max(height, font->LineHeight());
                ascent = std::max(ascent, font->Ascent());
            }
        }
        if (height == 0) {
            auto font = Font::Get(style.style, style.size);
            height = font ? font->LineHeight() : style.size;
            ascent = font ? font->Ascent() : style.size;
        }
        lines.push_back({lineStart, end, lineWidth, height, ascent});
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].cp == U'\n') {
            closeLine(i, width);
            lineStart = i + 1;
            width = 0.f;
            lastSpace = std::string::npos;
            continue;
        }
        float advance = advanceOf(chars[i]);
        // The test i > lineStart keeps a glyph wider than maxWidth from leaving an empty line
        // before it.
        if (style.wrap && maxWidth > 0.f && width + advance > maxWidth && i > lineStart) {
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                // The space itself belongs to no line. With advances of 10 and maxWidth 50, "aaa
                // bbb" overflows at index 5: the first line is [0, 3) with width 30, the next
                // starts at 4, and width is remeasured as 10 before the current character adds its
                // own.
                closeLine(lastSpace, widthAtSpace);
                lineStart = lastSpace + 1;
                width = 0.f;
                for (std::size_t k = lineStart; k < i; ++k) width += advanceOf(chars[k]);
            } else {
                // With no usable space the line breaks right before i, which splits a word only
                // when neither neighbour is a space.
                result.brokeWord = result.brokeWord || (chars[i - 1].cp != U' ' && chars[i].cp != U' ');
                closeLine(i, width);
                lineStart = i;
                width = 0.f;
            }
            lastSpace = std::string::npos;
        }
        if (chars[i].cp == U' ') {
            lastSpace = i;
            // Taken before the space's advance is added, so a line broken here does not count it.
            widthAtSpace = width;
        }
        width += advance;
    }
    // Runs even for empty text, so there is at least one line, and a trailing line break adds an
    // empty one.
    closeLine(chars.size(), width);

    float y = 0.f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        auto& line = lines[li];
        float x = 0.f;
        float boxWidth = maxWidth > 0.f ? maxWidth : 0.f;
        if (boxWidth > 0.f && style.align == TextAlign::Center) x = (boxWidth - line.width) * 0.5f;
        if (boxWidth > 0.f && style.align == TextAlign::Right) x = boxWidth - line.width;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            auto font = fontOf(chars[k]);
            if (!font) continue;
            const Glyph& glyph = font->GetGlyph(chars[k].cp);
            if (glyph.texture) {
                // Glyph surfaces span the font's full height, so they sit on the line's baseline.
                float top = y + static_cast<float>(line.ascent - font->Ascent());
                result.quads.push_back({static_cast<int>(k), chars[k].cp, x, top,
                                        static_cast<float>(glyph.width), static_cast<float>(glyph.height),
                                        chars[k].color, glyph.texture});
            }
            x += static_cast<float>(glyph.advance);
        }
        result.width = std::max(result.width, line.width);
        // Spacing applies between lines, not after the last: two lines of 20 with spacing 1.5 give
        // 30 + 20 = 50.
        y += static_cast<float>(line.height) * (li + 1 < lines.size() ? style.lineSpacing : 1.f);
    }
    result.height = y;
    result.lineCount = static_cast<int>(lines.size());
    return result;
}

}  // namespace Engine::Render
