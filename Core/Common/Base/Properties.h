#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Common/Base/CollectionConcepts.h"
#include "Core/Common/Base/InvariantText.h"
#include "Core/Common/Base/OrderedDictionary.h"

namespace Core::Common {

// The ordered bag of string parameters in which analytics events travel. Every value
// becomes its invariant text once, on entry ("12", "True", "0.5", an enumeration's
// member name), and the bag keeps the order in which keys arrived. A stored value may be
// null (through the text form of Merge); Cleanup drops those.
class Properties : public OrderedDictionary<std::string, std::optional<std::string>> {
public:
    using Base = OrderedDictionary<std::string, std::optional<std::string>>;

    Properties() = default;
    explicit Properties(bool ignoreNullValues) : _ignoreNullValues(ignoreNullValues) {}

    // Converts a dictionary of keys to values of any type: every pair is added with Add,
    // so null values are dropped and every value becomes text.
    template <class V>
    Properties(const OrderedDictionary<std::string, V>& source) {
        for (const auto& [key, value] : source) Add(key, value);
    }
    Properties(const Properties&) = default;
    Properties(Properties&&) noexcept = default;
    Properties& operator=(const Properties&) = default;
    Properties& operator=(Properties&&) noexcept = default;

    bool IgnoreNullValues() const { return _ignoreNullValues; }
    void SetIgnoreNullValues(bool value) { _ignoreNullValues = value; }

    // Stores the value's text (replace in place or append); null is stored as "".
    template <class T>
    void Set(const std::string& key, const T& value) {
        Base::Set(key, ToInvariantTextOrEmpty(value));
    }

    // Appends (key, text); does nothing for a null value while IgnoreNullValues is on
    // (a null value otherwise becomes ""). A present key throws ArgumentException.
    template <class T>
    void Add(const std::string& key, const T& value) {
        auto text = ToInvariantText(value);
        if (!text && _ignoreNullValues) return;
        Base::Add(key, text ? std::move(text) : std::optional<std::string>(std::string()));
    }
    template <class T>
    void Add(const std::pair<std::string, T>& pair) {
        Add(pair.first, pair.second);
    }

    // Stores the value's text through Set unless it is null and ignoreNulls is set. A null
    // literal (nullptr, nullopt) or an optional text takes the text form: it is stored
    // unchanged, so null stays null when ignoreNulls is off.
    template <class T>
    Properties& Merge(const std::string& key, const T& value, bool ignoreNulls) {
        if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
            Base::Merge(key, std::nullopt, ignoreNulls);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            Base::Merge(key, value, ignoreNulls);
        } else {
            auto text = ToInvariantText(value);
            if (text || !ignoreNulls)
                Base::Set(key, text ? std::move(text) : std::optional<std::string>(std::string()));
        }
        return *this;
    }
    // The same with the bag's own IgnoreNullValues.
    template <class T>
    requires(!PairRange<T> || detail::StringLike<T>) Properties& Merge(const std::string& key,
                                                                       const T& value) {
        auto text = ToInvariantText(value);
        if (text || !_ignoreNullValues)
            Base::Set(key, text ? std::move(text) : std::optional<std::string>(std::string()));
        return *this;
    }

    // Merges every pair of a string dictionary (texts stored unchanged) in its order.
    template <PairRange Source>
    requires(!detail::StringLike<Source>) Properties& Merge(const Source& source, bool ignoreNulls) {
        Base::Merge(source, ignoreNulls);
        return *this;
    }
    template <PairRange Source>
    requires(!detail::StringLike<Source>) Properties& Merge(const Source& source) {
        return Merge(source, _ignoreNullValues);
    }
    // An absent source does nothing.
    template <PairRange Source>
    Properties& Merge(const Source* source, bool ignoreNulls) {
        if (source != nullptr) Merge(*source, ignoreNulls);
        return *this;
    }
    template <PairRange Source>
    Properties& Merge(const Source* source) {
        if (source != nullptr) Merge(*source, _ignoreNullValues);
        return *this;
    }

    // A new bag with the same flag, into which every pair is added with Add: with the flag
    // on, pairs holding null are not copied.
    Properties Clone() const {
        Properties clone(_ignoreNullValues);
        for (const auto& [key, value] : *this) clone.Add(key, value);
        return clone;
    }

    // Drops the pairs whose value is null.
    Properties& Cleanup() {
        Base::Cleanup();
        return *this;
    }

private:
    bool _ignoreNullValues = true;
};

}  // namespace Core::Common
