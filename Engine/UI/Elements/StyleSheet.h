#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Elements/Style.h"

namespace Engine::UI::Elements {

class VisualElement;

// Rules of the form
//     Button.primary:hover, #title { background-color: #3DC25B; border-radius: 28px; }
// A selector is a chain of compound parts separated by spaces (each part an ancestor of
// the next): an element kind or "*", "#name", ".class" and the states ":hover",
// ":active", ":focus", ":disabled" and ":checked". Of two matching rules the more specific
// (names, then classes and states, then kinds) wins, of equal ones the later.
// Comments are /* ... */. What the reader cannot use is logged as a warning and skipped:
// an unknown property or a bad value drops that declaration, a bad selector its rule.
class StyleSheet {
public:
    // Files larger than this are refused whole.
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    static std::shared_ptr<StyleSheet> Parse(std::string_view text, std::string_view origin = "style sheet");
    // Null (logged) when the file is missing or too large.
    static std::shared_ptr<StyleSheet> LoadFile(const std::string& path);

    // Applies the matching rules to a style, weakest first.
    void Apply(const VisualElement& element, ComputedStyle& style) const;
    std::size_t RuleCount() const { return _rules.size(); }

private:
    struct Compound {
        std::string type;  // empty: any
        std::string name;
        std::vector<std::string> classes;
        unsigned states = 0;
    };
    struct Rule {
        std::vector<Compound> chain;  // outermost ancestor first
        int specificity = 0;
        std::size_t order = 0;
        StyleValues values;
    };
    static bool Matches(const Compound& part, const VisualElement& element);
    static bool Matches(const Rule& rule, const VisualElement& element);
    friend class StyleSheetReader;
    std::vector<Rule> _rules;  // sorted weakest first
};

}  // namespace Engine::UI::Elements
