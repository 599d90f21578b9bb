#include "Core/Json/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Json/JsonException.h"
#include "Core/Json/JsonPath.h"

namespace Core::Json {

namespace {

using Tree = nlohmann::ordered_json;
// ordered_json's object is a vector of members (ordered_map derives from it publicly):
// appending at the end keeps building linear, where its own emplace searches first.
using Members = Tree::object_t;

// Builds the tree from nlohmann's SAX events. nlohmann's own DOM builder goes through
// ordered_map::operator[], which searches linearly: quadratic in the member count.
class TreeBuilder {
public:
    using number_integer_t = Tree::number_integer_t;
    using number_unsigned_t = Tree::number_unsigned_t;
    using number_float_t = Tree::number_float_t;
    using string_t = Tree::string_t;
    using binary_t = Tree::binary_t;

    TreeBuilder(Tree& root, int maxDepth, std::string_view text)
        : _root(root), _maxDepth(maxDepth), _text(text) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Put(value) != nullptr; }
    // Copies, so that the lexer keeps its grown token buffer for the next token.
    bool string(string_t& value) { return Put(static_cast<const string_t&>(value)) != nullptr; }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() {
        Level& level = _levels.back();
        if (level.unchecked) {
            RemoveDuplicates(level.container->get_ref<Members&>());
        }
        return Close();
    }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Level& level = _levels.back();
        auto& members = level.container->get_ref<Members&>();
        if (members.size() < LinearLimit) {
            for (auto& member : members) {
                if (member.first == name) {
                    _slot = &member.second;  // last value wins, first place stays
                    return true;
                }
            }
        } else {
            level.unchecked = true;  // larger objects are checked once, when they close
        }
        members.emplace_back(static_cast<const string_t&>(name), nullptr);
        _slot = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::ordered_json::exception& error) {
        int line = 0, column = 0;
        JsonDocument::LineAt(_text, position == 0 ? 0 : position - 1, line, column);
        // The parser quotes the text it read last; documents can hold player data and
        // secrets, and parse errors are logged, so the message keeps only the position.
        // Other messages quote the token they refuse (a number too large): an excerpt.
        std::string message = ShortenQuotedToken(WithoutLastRead(error.what()));
        throw JsonException(message, CurrentPath(), line, column,
                            std::make_exception_ptr(std::runtime_error(message)));
    }

    // nlohmann: "...; last read: '<token>'" optionally followed by "; expected <what>",
    // where <what> may hold quotes of its own (':').
    static std::string WithoutLastRead(std::string message) {
        const auto at = message.find("; last read: '");
        if (at == std::string::npos) return message;
        const auto expected = message.rfind("'; expected ");
        if (expected != std::string::npos && expected > at + 13) {
            message.erase(at, expected + 1 - at);
        } else {
            message.erase(at);
        }
        return message;
    }

    // "number overflow parsing '<token>'": the token can be megabytes long.
    static std::string ShortenQuotedToken(std::string message) {
        const auto open = message.find(" parsing '");
        if (open == std::string::npos) return message;
        const auto start = open + 10;
        const auto close = message.find('\'', start);
        const auto end = close == std::string::npos ? message.size() : close;
        message.replace(start, end - start,
                        JsonException::Excerpt(std::string_view(message).substr(start, end - start)));
        return message;
    }

private:
    static constexpr std::size_t LinearLimit = 8;

    struct Level {
        Tree* container;
        bool unchecked;
    };

    // Keeps the first place and the last value of every repeated name, as the small
    // objects get it member by member: sorting costs n log n without any allocation.
    void RemoveDuplicates(Members& members) {
        // By position through the iterators: ordered_map's operator[] takes names.
        const auto at = [&](std::size_t i) -> Members::value_type& {
            return members.begin()[static_cast<std::ptrdiff_t>(i)];
        };
        _order.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) _order[i] = i;
        std::sort(_order.begin(), _order.end(), [&](std::size_t a, std::size_t b) {
            const int order = at(a).first.compare(at(b).first);
            return order < 0 || (order == 0 && a < b);
        });
        _drop.assign(members.size(), 0);
        bool repeated = false;
        for (std::size_t start = 0; start < _order.size();) {
            std::size_t end = start + 1;
            while (end < _order.size() && at(_order[end]).first == at(_order[start]).first) ++end;
            if (end - start > 1) {
                repeated = true;
                at(_order[start]).second = std::move(at(_order[end - 1]).second);
                for (std::size_t k = start + 1; k < end; ++k) _drop[_order[k]] = 1;
            }
            start = end;
        }
        if (!repeated) return;
        // Names are const in the members: they are copied, values moved.
        Members kept;
        kept.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!_drop[i]) kept.emplace_back(at(i).first, std::move(at(i).second));
        }
        members.swap(kept);
    }

    template <class V>
    Tree* Put(V&& value) {
        if (_levels.empty()) {
            _root = Tree(std::forward<V>(value));
            return &_root;
        }
        Tree* container = _levels.back().container;
        if (container->is_array()) {
            auto& elements = container->get_ref<Tree::array_t&>();
            elements.emplace_back(std::forward<V>(value));
            return &elements.back();
        }
        *_slot = Tree(std::forward<V>(value));
        return _slot;
    }

    bool Open(Tree&& empty) {
        if (static_cast<int>(_levels.size()) >= _maxDepth) {
            throw JsonException(fmt::format("The reader's MaxDepth of {} has been exceeded.", _maxDepth),
                                CurrentPath(), 0, 0);
        }
        Tree* container = Put(std::move(empty));
        _levels.push_back({container, false});
        return true;
    }

    bool Close() {
        _levels.pop_back();
        return true;
    }

    std::string CurrentPath() const {
        std::string path;
        for (const Level& level : _levels) {
            if (level.container->is_array()) {
                const auto& elements = level.container->get_ref<const Tree::array_t&>();
                if (elements.empty()) break;
                detail::AppendPathIndex(path, elements.size() - 1);
            } else {
                const auto& members = level.container->get_ref<const Members&>();
                if (members.empty()) break;
                detail::AppendPathKey(path, members.back().first);
            }
        }
        return path;
    }

    Tree& _root;
    int _maxDepth;
    std::string_view _text;
    std::vector<Level> _levels;
    Tree* _slot = nullptr;
    std::vector<std::size_t> _order;
    std::vector<char> _drop;
};

}  // namespace

void JsonDocument::Parse(std::string_view text, int maxDepth, nlohmann::ordered_json& out) {
    out = nullptr;
    TreeBuilder builder(out, maxDepth, text);
    Tree::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, false);
}

void JsonDocument::CheckDepth(const nlohmann::ordered_json& tree, int maxDepth) {
    struct Item {
        const Tree* node;
        int depth;
    };
    std::vector<Item> pending{{&tree, 0}};
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        if (!item.node->is_structured()) continue;
        if (item.depth >= maxDepth) {
            throw JsonException(fmt::format("The reader's MaxDepth of {} has been exceeded.", maxDepth),
                                std::string(), 0, 0);
        }
        if (item.node->is_array()) {
            for (const Tree& element : item.node->get_ref<const Tree::array_t&>())
                pending.push_back({&element, item.depth + 1});
        } else {
            for (const auto& member : item.node->get_ref<const Tree::object_t&>())
                pending.push_back({&member.second, item.depth + 1});
        }
    }
}

void JsonDocument::LineAt(std::string_view text, std::size_t offset, int& line, int& position) {
    line = 1;
    position = 0;
    const std::size_t end = std::min(offset + 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            position = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++position;
        }
    }
}

}  // namespace Core::Json
