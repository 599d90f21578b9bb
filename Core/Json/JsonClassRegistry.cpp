/*
 * Keeps one record per registered class and finds it by C++ type, polymorph key or type name. Add
 * finishes its clash checks before it stores anything, then appends the record to a deque and
 * points the maps at it. Add takes the mutex exclusively, while lookups share it. Once a clash has
 * set the stored error, later Add and Find calls throw it again.
 */
#include "Core/Json/JsonClassRegistry.h"

#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

#include "Engine/Text/TextUtil.h"

namespace Core::Json {

namespace {

// Type names are trimmed of spaces only.
std::string_view Trim(std::string_view text) {
    return Engine::Text::Trim(text, " ");
}

// "Full.Name, Module[, anything]" -> "Full.Name, Module".
std::string CanonicalTypeName(std::string_view text) {
    // For example, "Shop.Offers.GiftOffer , Shop.Offers, x" gives "Shop.Offers.GiftOffer,
    // Shop.Offers", the form the name map is searched with. Without a second comma, find returns
    // npos and substr keeps the whole rest.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::string(Trim(text));
    std::string_view module = text.substr(comma + 1);
    module = module.substr(0, module.find(','));
    return fmt::format("{}, {}", Trim(text.substr(0, comma)), Trim(module));
}

}  // namespace

JsonClassRegistry& JsonClassRegistry::Shared() {
    static JsonClassRegistry registry;
    return registry;
}

// Add calls this with the exclusive lock held, so the error is in place before another thread can
// look anything up.
void JsonClassRegistry::Break(std::string message) {
    _broken = std::move(message);
    throw std::logic_error(_broken);
}

void JsonClassRegistry::ThrowIfBroken() const {
    if (!_broken.empty()) throw std::logic_error(_broken);
}

void JsonClassRegistry::Add(JsonClassInfo info) {
    std::unique_lock lock(_mutex);
    ThrowIfBroken();
    if (auto it = _byType.find(*info.Type); it != _byType.end()) {
        const JsonClassInfo& known = *it->second;
        // The function pointers are not compared: a matching repeat is dropped and the first
        // record stays.
        if (known.TypeName == info.TypeName && known.Key == info.Key && known.ErrorIgnore == info.ErrorIgnore)
            return;
        Break(fmt::format("[JsonPolymorphBuilder] One type registered twice with different names: {} -> {}",
                          known.TypeName, info.TypeName));
    }
    if (!info.Key.empty()) {
        if (auto it = _byKey.find(info.Key); it != _byKey.end()) {
            Break(fmt::format(
                "[JsonPolymorphBuilder] Two different types registered on the same key: {} -> {}, {}",
                info.Key, info.FullName, it->second->FullName));
        }
    }
    if (auto it = _byTypeName.find(info.TypeName); it != _byTypeName.end()) {
        Break(fmt::format("[JsonPolymorphBuilder] Two different types registered on the same name: {}",
                          info.TypeName));
    }
    // Appending to a deque leaves references to its elements valid, so the maps can hold plain
    // pointers. The record is moved from info here, hence the reads through stored below.
    const JsonClassInfo& stored = _classes.emplace_back(std::move(info));
    _byType.emplace(*stored.Type, &stored);
    if (!stored.Key.empty()) _byKey.emplace(stored.Key, &stored);
    _byTypeName.emplace(stored.TypeName, &stored);
}

const JsonClassInfo* JsonClassRegistry::FindByType(const std::type_info& type) const {
    std::shared_lock lock(_mutex);
    ThrowIfBroken();
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const JsonClassInfo* JsonClassRegistry::FindByKey(std::string_view key) const {
    std::shared_lock lock(_mutex);
    ThrowIfBroken();
    if (key.empty()) return nullptr;
    auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : it->second;
}

const JsonClassInfo* JsonClassRegistry::FindByTypeName(std::string_view typeName) const {
    const std::string canonical = CanonicalTypeName(typeName);
    std::shared_lock lock(_mutex);
    ThrowIfBroken();
    auto it = _byTypeName.find(canonical);
    return it == _byTypeName.end() ? nullptr : it->second;
}

std::size_t JsonClassRegistry::Count() const {
    std::shared_lock lock(_mutex);
    return _classes.size();
}

}  // namespace Core::Json
