#pragma once

#include <string>
#include <string_view>

namespace Game::Player {

// What a nickname may hold: letters and numbers of any script (by Unicode category) and
// "/", at most `CharacterLimit` code points. Nicknames are shown to other players, so the
// whole-name check admits only names made of those characters.
//     {"_characterLimit": 15}
class NicknameValidator {
public:
    static constexpr int DefaultCharacterLimit = 15;

    template <class V>
    void Describe(V& v) {
        v("_characterLimit", _characterLimit);
    }

    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    static bool IsAllowed(char32_t c);

    // The input field's per-character hook. A character that is not allowed is refused
    // (0 is returned, nothing changes); otherwise it is inserted at the caret, the text is
    // cut to the limit, the caret moves one place right (kept inside the text) and the
    // character is returned. The caret counts code points.
    char32_t Validate(std::u32string& text, int& caret, char32_t c) const;
    // The whole name (UTF-8): 1 to `CharacterLimit` code points, each allowed. A malformed
    // byte fails it.
    bool Validate(std::string_view nickname) const;

private:
    int _characterLimit = DefaultCharacterLimit;
};

}  // namespace Game::Player
