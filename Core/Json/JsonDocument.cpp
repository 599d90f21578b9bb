#include "Core/Json/JsonDocument.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Json/JsonException.h"
#include "Core/Json/JsonPath.h"

namespace Core::Json {

namespace {

using Tree = nlohmann::ordered_json;
using ObjectStorage = std::vector<std::pair<const std::string, Tree>>;

// Builds the tree from nlohmann's SAX events. nlohmann's own DOM builder goes through
// ordered_map::operator[], which searches linearly: quadratic in the member count.
class TreeBuilder {
public:
    using number_integer_t = Tree::number_integer_t;
    using number_unsigned_t = Tree::number_unsigned_t;
    using number_float_t = Tree::number_float_t;
    using string_t = Tree::string_t;
    using binary_t = Tree::binary_t;

    TreeBuilder(Tree& root, int maxDepth, std::string_view text) : _root(root), _maxDepth(maxDepth), _text(text) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Put(value) != nullptr; }
    bool string(string_t& value) { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Level& level = _levels.back();
        auto& members = static_cast<ObjectStorage&>(level.container->get_ref<Tree::object_t&>());
        if (const std::size_t existing = Find(level, members, name); existing != members.size()) {
            _slot = &members[existing].second;  // last value wins, first place stays
            return true;
        }
        members.emplace_back(std::move(name), nullptr);
        if (level.index) {
            level.index->emplace(members.back().first, members.size() - 1);
        } else if (members.size() > kIndexThreshold) {
            level.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) level.index->emplace(members[i].first, i);
        }
        _slot = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::ordered_json::exception& error) {
        int line = 0, column = 0;
        JsonDocument::LineAt(_text, position == 0 ? 0 : position - 1, line, column);
        throw JsonException(error.what(), CurrentPath(), line, column, std::make_exception_ptr(std::runtime_error(error.what())));
    }

private:
    static constexpr std::size_t kIndexThreshold = 8;

    struct Level {
        Tree* container;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    static std::size_t Find(const Level& level, const ObjectStorage& members, const std::string& name) {
        if (level.index) {
            auto it = level.index->find(name);
            return it == level.index->end() ? members.size() : it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].first == name) return i;
        }
        return members.size();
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
            throw JsonException(fmt::format("The reader's MaxDepth of {} has been exceeded.", _maxDepth), CurrentPath(), 0, 0);
        }
        Tree* container = Put(std::move(empty));
        _levels.push_back({container, nullptr});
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
                Detail::AppendPathIndex(path, elements.size() - 1);
            } else {
                const auto& members = static_cast<const ObjectStorage&>(level.container->get_ref<const Tree::object_t&>());
                if (members.empty()) break;
                Detail::AppendPathKey(path, members.back().first);
            }
        }
        return path;
    }

    Tree& _root;
    int _maxDepth;
    std::string_view _text;
    std::vector<Level> _levels;
    Tree* _slot = nullptr;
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
            throw JsonException(fmt::format("The reader's MaxDepth of {} has been exceeded.", maxDepth), std::string(), 0, 0);
        }
        if (item.node->is_array()) {
            for (const Tree& element : item.node->get_ref<const Tree::array_t&>()) pending.push_back({&element, item.depth + 1});
        } else {
            for (const auto& member : item.node->get_ref<const Tree::object_t&>()) pending.push_back({&member.second, item.depth + 1});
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
