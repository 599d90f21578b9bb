/*
 * Checks nicknames while they are typed and as a whole, both through IsAllowed.
 */
#include "Game/Player/NicknameValidator.h"

#include <algorithm>

#include "Engine/Text/Unicode.h"
#include "Engine/Text/Utf8.h"

namespace Game::Player {

bool NicknameValidator::IsAllowed(char32_t c) {
    return c == U'/' || Engine::Text::Unicode::IsLetter(c) || Engine::Text::Unicode::IsNumber(c);
}

char32_t NicknameValidator::Validate(std::u32string& text, int& caret, char32_t c) const {
    if (!IsAllowed(c)) return 0;
    const auto at = static_cast<std::size_t>(std::clamp(caret, 0, static_cast<int>(text.size())));
    text.insert(at, 1, c);
    // A negative limit turns the cut off here, while the whole-name check then refuses every name.
    // At a limit of 15, a character typed at the end of a full text is itself cut off, yet still
    // returned.
    if (_characterLimit >= 0 && text.size() > static_cast<std::size_t>(_characterLimit))
        text.resize(static_cast<std::size_t>(_characterLimit));
    caret = std::min(static_cast<int>(at) + 1, static_cast<int>(text.size()));
    return c;
}

bool NicknameValidator::Validate(std::string_view nickname) const {
    // Checked before decoding, so malformed bytes are refused whatever Decode would make of them.
    if (!Engine::Text::Utf8::IsValid(nickname)) return false;
    const std::u32string chars = Engine::Text::Utf8::Decode(nickname);
    if (chars.empty() || static_cast<int>(chars.size()) > _characterLimit) return false;
    return std::all_of(chars.begin(), chars.end(), IsAllowed);
}

}  // namespace Game::Player
