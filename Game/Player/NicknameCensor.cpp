/*
 * Cuts blacklisted words out of nicknames. SetCensorship splits the blacklist text into lines and
 * rebuilds the decoded lookup set from them. RemoveCensor collects the matching runs of text first
 * and erases them afterwards, and Validate compares that result with its input.
 */
#include "Game/Player/NicknameCensor.h"

#include "Engine/Text/Unicode.h"
#include "Engine/Text/Utf8.h"

namespace Game::Player {
namespace {

bool IsInnerSplitter(char32_t c) {
    return c == U'-' || c == U'_' || c == U'.' || c == U' ';
}

bool IsOuterSplitter(char32_t c) {
    return IsInnerSplitter(c) || (c >= U'0' && c <= U'9');
}

void RemoveAll(std::u32string& text, const std::u32string& part) {
    // An empty part is found everywhere and erases nothing, so the loop would never end.
    if (part.empty()) return;
    for (std::size_t at = text.find(part); at != std::u32string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

void NicknameCensor::SetCensorship(std::string_view text) {
    _blacklist.clear();
    std::size_t start = 0;
    // The extra turn at i == size closes the last line, so an empty text gives one empty entry.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        _blacklist.emplace_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    _entries.clear();
    for (const auto& entry : _blacklist) _entries.insert(Engine::Text::Utf8::Decode(entry));
}

std::string NicknameCensor::RemoveCensor(std::string_view source) const {
    std::u32string text = Engine::Text::Utf8::Decode(source);
    // Indexed in step with text below, so lowering must keep the number of code points.
    const std::u32string lower = Engine::Text::Unicode::ToLowerInvariant(text);
    const std::size_t n = text.size();
    std::vector<std::u32string> found;
    bool wordStart = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (IsOuterSplitter(text[i])) {
            wordStart = true;
            continue;
        }
        if (!wordStart) continue;
        std::u32string raw;
        std::u32string word;
        for (std::size_t j = i; j < n; ++j) {
            raw.push_back(text[j]);
            if (IsInnerSplitter(text[j])) continue;
            word.push_back(lower[j]);
            const bool wordEnds = j + 1 == n || IsOuterSplitter(text[j + 1]);
            if (wordEnds && _entries.count(word) != 0) found.push_back(raw);
        }
        wordStart = false;
    }
    // Returning the source itself keeps Validate true even where decoding and encoding would
    // change bytes.
    if (found.empty()) return std::string(source);
    // Longer runs from one start are found later, so going backwards removes them first: with
    // "bad" and "badword" listed, "bad word" goes whole instead of leaving " word".
    for (auto it = found.rbegin(); it != found.rend(); ++it) RemoveAll(text, *it);
    return Engine::Text::Utf8::Encode(text);
}

bool NicknameCensor::Validate(std::string_view nickname) const {
    return RemoveCensor(nickname) == nickname;
}

}  // namespace Game::Player
