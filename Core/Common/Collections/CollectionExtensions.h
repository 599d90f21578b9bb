#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Common/Base/CollectionConcepts.h"
#include "Core/Common/Base/NullValue.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/IRandom.h"
#include "Engine/Random/Random.h"

namespace Core::Common {

namespace detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsSpan : std::false_type {};
template <class T, std::size_t N>
struct IsSpan<std::span<T, N>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

}  // namespace detail

// Collections that a position reads directly (lists, arrays, spans, deques).
template <class L>
concept IndexableList = std::ranges::random_access_range<const L> && std::ranges::sized_range<const L>;

// Fixed-length arrays: C arrays, std::array, std::span. Picking from an empty one fails,
// where a list answers the default.
template <class L>
concept FixedArray = std::is_bounded_array_v<std::remove_cvref_t<L>> ||
    detail::IsStdArray<std::remove_cvref_t<L>>::value || detail::IsSpan<std::remove_cvref_t<L>>::value;

// Stateless operations on the standard collections and this module's dictionaries.
//
// Random sources: the forms without a generator draw from the engine's shared one; the
// forms with an Engine::Random::IRandom draw from it alone, so a seeded generator gives
// the same picks and permutations on every run. The order of draws is fixed: shuffles
// draw once per exchange, in index order; picks draw once (none for an empty input).
class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    template <class R>
    using Element = std::ranges::range_value_t<const R>;

    // ---------------------------------------------------------------- random picks

    // An element at an index drawn in [0, count). An empty list gives the default; an
    // empty array or a sized collection that is not indexable throws std::out_of_range.
    template <std::ranges::sized_range L>
    static Element<L> Random(const L& list) {
        return PickStrict(list, Shared());
    }

    // The same, handing the drawn index back; 0 for an empty list (then the default).
    template <IndexableList L>
    static Element<L> Random(const L& list, int& index) {
        index = 0;
        const int count = Count(list);
        if (count == 0) return Element<L>{};
        index = Shared().Range(0, count);
        return std::ranges::begin(list)[index];
    }

    // An element drawn with the given generator; the default, with no draw, for an
    // empty input. A sequence that is not indexable is copied into a list first.
    template <std::ranges::input_range L>
    static Element<L> Random(const L& list, ::Engine::Random::IRandom& random) {
        if constexpr (IndexableList<L>) {
            const int count = Count(list);
            if (count == 0) return Element<L>{};
            return std::ranges::begin(list)[random.Range(0, count)];
        } else {
            std::vector<Element<L>> copy(std::ranges::begin(list), std::ranges::end(list));
            return Random(copy, random);
        }
    }

    // A pick among the distinct elements of the list that do not occur in exclude (in
    // first-occurrence order); a null exclude picks over the list itself, so repeated
    // elements weigh more. The default when nothing remains.
    template <IndexableList L, std::ranges::input_range E>
    static Element<L> Random(const L& list, const E* exclude) {
        if (exclude == nullptr) return PickLenient(list, Shared());
        std::vector<Element<L>> remaining;
        for (const auto& item : list) {
            if (Contains(*exclude, item) || Contains(remaining, item)) continue;
            remaining.push_back(item);
        }
        return PickLenient(remaining, Shared());
    }
    template <IndexableList L, std::ranges::input_range E>
    static Element<L> Random(const L& list, const E& exclude) {
        return Random(list, &exclude);
    }

    // Weighted pick over a list: r is a draw in [0, total] (both ends) from the shared
    // generator; the first element whose weight exceeds what is left of r is the pick,
    // the last element when none is. The default, with no draw, for an empty list.
    template <IndexableList L, class F>
    requires std::invocable < F&, const Element<L>
    & > static Element<L> Random(const L& list, F weight) {
        if (std::ranges::empty(list)) return Element<L>{};
        const float total = TotalWeight(list, weight);
        return PickWeighted(list, weight, Shared().Range(0.f, total));
    }

    // Weighted pick with a caller's generator over a list (r = total x a draw in [0, 1)),
    // or over a set or other sized collection (see the shared-generator form below).
    template <std::ranges::sized_range L, class F>
    requires std::invocable < F&, const Element<L>
    & > static Element<L> Random(const L& list, F weight, ::Engine::Random::IRandom& random) {
        if (std::ranges::empty(list)) return Element<L>{};
        const float total = TotalWeight(list, weight);
        if constexpr (IndexableList<L>) {
            return PickWeighted(list, weight, static_cast<double>(total) * random.NextDouble());
        } else {
            return PickWeightedSet(list, weight, total, random);
        }
    }

    // Weighted pick over a set in its enumeration order: the target is a draw in
    // [0, total]; the first element at which the running sum reaches it is the pick, the
    // default when none does (a target of 0 picks the first element).
    template <std::ranges::sized_range S, class F>
    requires(!IndexableList<S> &&
             std::invocable<F&, const Element<S>&>) static Element<S> Random(const S& set, F weight) {
        if (std::ranges::empty(set)) return Element<S>{};
        return PickWeightedSet(set, weight, TotalWeight(set, weight), Shared());
    }

    // ---------------------------------------------------------------- shuffles

    // In place over the first length elements (negative: all): for i from 0 while
    // i < n - 1, draw j in [i, n) and exchange the elements at i and j.
    template <std::ranges::random_access_range L>
    static L& Shuffle(L& list, int length = -1) {
        return Shuffle(list, Shared(), length);
    }
    template <std::ranges::random_access_range L>
    static L& Shuffle(L& list, ::Engine::Random::IRandom& random, int count = -1) {
        const int size = Count(list);
        const int n = count < 0 ? size : count;
        if (n > size) throw std::out_of_range("Shuffle: the count exceeds the collection's length.");
        auto first = std::ranges::begin(list);
        for (int i = 0; i < n - 1; ++i) {
            const int j = random.Range(i, n);
            std::ranges::iter_swap(first + i, first + j);
        }
        return list;
    }

    // In place over [from, from + count): for i from 0 to count - 2, draw j in the whole
    // range and exchange the elements at from + i and j. Nothing for count <= 1.
    template <std::ranges::random_access_range L>
    static L& Shuffle(L& list, int from, int count) {
        return Shuffle(list, Shared(), from, count);
    }
    template <std::ranges::random_access_range L>
    static L& Shuffle(L& list, ::Engine::Random::IRandom& random, int from, int count) {
        if (count <= 1) return list;
        if (from < 0 || count > Count(list) - from)
            throw std::out_of_range("Shuffle: the range lies outside the collection.");
        auto first = std::ranges::begin(list);
        for (int i = 0; i <= count - 2; ++i) {
            const int j = random.Range(from, from + count);
            std::ranges::iter_swap(first + (from + i), first + j);
        }
        return list;
    }

    // ---------------------------------------------------------------- lists

    // The last element; the default for an empty list.
    template <IndexableList L>
    static Element<L> Peek(const L& list) {
        const int count = Count(list);
        return count == 0 ? Element<L>{} : std::ranges::begin(list)[count - 1];
    }

    // Removes and returns the element at the index (negative: the last one); the default,
    // removing nothing, for an empty list. An index beyond the list throws.
    template <class L>
    static typename L::value_type Pop(L& list, int index = -1) {
        if (list.empty()) return typename L::value_type{};
        const int count = Count(list);
        if (index < 0) index = count - 1;
        if (index >= count) throw std::out_of_range("Pop: index was out of range.");
        auto it = list.begin() + index;
        auto item = std::move(*it);
        list.erase(it);
        return item;
    }

    // Exchanges two elements; a bad index throws std::out_of_range.
    template <std::ranges::random_access_range L>
    static void Swap(L& list, int indexA, int indexB) {
        const int count = Count(list);
        if (indexA < 0 || indexA >= count || indexB < 0 || indexB >= count)
            throw std::out_of_range("Swap: index was out of range.");
        auto first = std::ranges::begin(list);
        std::ranges::iter_swap(first + indexA, first + indexB);
    }

    // Moves the element at from to to, shifting the ones between; a bad index or equal
    // indexes do nothing. The count never changes.
    template <std::ranges::random_access_range L>
    static void Move(L& list, int from, int to) {
        const int count = Count(list);
        if (from < 0 || to == from || to < 0 || from >= count || to >= count) return;
        auto first = std::ranges::begin(list);
        auto item = std::move(first[from]);
        if (from < to) {
            for (int i = from; i < to; ++i) first[i] = std::move(first[i + 1]);
        } else {
            for (int i = from; i > to; --i) first[i] = std::move(first[i - 1]);
        }
        first[to] = std::move(item);
    }

    // A new list of the first occurrence of every element, in order.
    template <std::ranges::input_range L>
    static std::vector<Element<L>> Unique(const L& list) {
        std::vector<Element<L>> result;
        for (const auto& item : list) {
            if (!Contains(result, item)) result.push_back(item);
        }
        return result;
    }

    // Cuts the list to size, or appends size - count values, each from one call of value.
    template <class L, class F>
    requires std::invocable<F&> && std::convertible_to < std::invoke_result_t<F&>,
    typename L::value_type > static void Resize(L& list, int size, F value) {
        if (size < 0) throw std::out_of_range("Resize: the size must not be negative.");
        const int count = Count(list);
        if (count > size) {
            list.erase(list.begin() + size, list.end());
        } else if (count < size) {
            if constexpr (requires {
                              list.capacity();
                              list.reserve(std::size_t{});
                          }) {
                if (list.capacity() < static_cast<std::size_t>(size))
                    list.reserve(static_cast<std::size_t>(size));
            }
            for (int i = count; i < size; ++i) list.push_back(value());
        }
    }
    // Appends new default instances: for shared pointers to default-constructible
    // classes each slot gets its own new object; other types their zero value.
    template <class L>
    static void Resize(L& list, int size) {
        Resize(list, size, [] { return MakeDefault<typename L::value_type>(); });
    }

    // Disposes every element that can be (it or its pointee has Dispose()), in index
    // order among the first count, then clears the list.
    template <class L>
    static void Dispose(L& list) {
        const int count = Count(list);
        for (int i = 0; i < count && i < Count(list); ++i) DisposeElement(list[static_cast<std::size_t>(i)]);
        list.clear();
    }

    // Consecutive runs of chunkSize elements, the last one shorter when the count is not
    // a multiple; an empty source gives an empty list. chunkSize must be at least 1.
    template <std::ranges::input_range L>
    static std::vector<std::vector<Element<L>>> ChunkBy(const L& source, int chunkSize) {
        if (chunkSize < 1) throw std::invalid_argument("ChunkBy: the chunk size must be at least 1.");
        std::vector<std::vector<Element<L>>> chunks;
        int i = 0;
        for (const auto& item : source) {
            if (i % chunkSize == 0) {
                chunks.emplace_back();
                chunks.back().reserve(static_cast<std::size_t>(chunkSize));
            }
            chunks.back().push_back(item);
            ++i;
        }
        return chunks;
    }

    // A new array one longer: the elements, then item. A null array gives [item].
    template <std::ranges::input_range A>
    static std::vector<Element<A>> Add(const A* array, const Element<A>& item) {
        std::vector<Element<A>> result;
        if (array != nullptr) {
            if constexpr (std::ranges::sized_range<const A>) result.reserve(std::ranges::size(*array) + 1);
            result.assign(std::ranges::begin(*array), std::ranges::end(*array));
        }
        result.push_back(item);
        return result;
    }
    template <std::ranges::input_range A>
    static std::vector<Element<A>> Add(const A& array, const Element<A>& item) {
        return Add(&array, item);
    }

    // A new collection of element clones (each element's Clone(); a null element, or a
    // clone of another type, gives null). Lists keep their capacity, std::array its type,
    // other arrays become lists; a dictionary with integer keys clones its values.
    template <std::ranges::input_range L>
    static auto Clone(const L& source) {
        if constexpr (DictionaryLike<L>) {
            static_assert(std::integral<typename L::key_type>, "Clone: dictionaries with integer keys only");
            L result;
            if constexpr (requires { result.reserve(std::size_t{}); })
                result.reserve(std::ranges::size(source));
            for (const auto& [key, value] : source) SetEntry(result, key, CloneElement(value));
            return result;
        } else if constexpr (detail::IsStdArray<L>::value) {
            L result{};
            for (std::size_t i = 0; i < source.size(); ++i) result[i] = CloneElement(source[i]);
            return result;
        } else {
            std::vector<Element<L>> result;
            if constexpr (requires { source.capacity(); }) {
                result.reserve(source.capacity());
            } else if constexpr (std::ranges::sized_range<const L>) {
                result.reserve(std::ranges::size(source));
            }
            for (const auto& item : source) result.push_back(CloneElement(item));
            return result;
        }
    }

    // ---------------------------------------------------------------- dictionaries and sets

    // Stores the value under the key (insert or overwrite); a null value with ignoreNulls
    // changes nothing; a null key logs "Key is NULL, skipping!" and changes nothing.
    template <DictionaryLike D, class K, class V>
    requires std::convertible_to<const K&, typename D::key_type> &&
        std::convertible_to<const V&, typename D::mapped_type>
    static D& Merge(D& dictionary, const K& key, const V& value, bool ignoreNulls = false) {
        if constexpr (NullableValue<K>) {
            if (IsNullValue(key)) {
                ::Engine::Log::Error("Key is NULL, skipping!");
                return dictionary;
            }
        }
        if constexpr (NullableValue<V>) {
            if (ignoreNulls && IsNullValue(value)) return dictionary;
        }
        SetEntry(dictionary, typename D::key_type(key), typename D::mapped_type(value));
        return dictionary;
    }

    // Merges every pair of values in its order by the value rule above; a null or empty
    // source does nothing.
    template <DictionaryLike D, PairRange S>
    requires(!std::convertible_to<const S&, typename D::key_type>) static D& Merge(D& dictionary,
                                                                                   const S& values,
                                                                                   bool ignoreNulls = false) {
        for (const auto& [key, value] : values) {
            if constexpr (NullableValue<std::remove_cvref_t<decltype(value)>>) {
                if (ignoreNulls && IsNullValue(value)) continue;
            }
            SetEntry(dictionary, key, value);
        }
        return dictionary;
    }
    template <DictionaryLike D, PairRange S>
    static D& Merge(D& dictionary, const S* values, bool ignoreNulls = false) {
        if (values != nullptr) Merge(dictionary, *values, ignoreNulls);
        return dictionary;
    }

    // The stored value, or defaultValue when the key is absent.
    template <DictionaryLike D>
    static typename D::mapped_type Get(const D& dictionary, const typename D::key_type& key,
                                       const typename D::mapped_type& defaultValue = {}) {
        typename D::mapped_type value{};
        return TryLookup(dictionary, key, value) ? value : defaultValue;
    }
    // The stored value, or the provider's result (not stored) when the key is absent.
    template <DictionaryLike D, class F>
    requires(!std::convertible_to<F, typename D::mapped_type> && std::invocable<F&> &&
             std::convertible_to<std::invoke_result_t<F&>, typename D::mapped_type>) static
        typename D::mapped_type Get(const D& dictionary, const typename D::key_type& key, F provider) {
        typename D::mapped_type value{};
        return TryLookup(dictionary, key, value) ? value : typename D::mapped_type(provider());
    }

    // Sets every pair in order (a later pair overwrites an earlier one), or adds every
    // element to a set (duplicates ignored).
    template <class C, std::ranges::input_range S>
    static void AddRange(C& target, const S& values) {
        if constexpr (DictionaryLike<C>) {
            for (const auto& [key, value] : values) SetEntry(target, key, value);
        } else {
            for (const auto& item : values) target.insert(item);
        }
    }

    // ---------------------------------------------------------------- reads and searches

    // The element, or the default (or fallback) when the index is outside the list.
    template <IndexableList L>
    requires(!DictionaryLike<L>) static Element<L> Get(const L& list, int index) {
        return Get(list, index, Element<L>{});
    }
    template <IndexableList L>
    requires(!DictionaryLike<L>) static Element<L> Get(const L& list, int index, const Element<L>& fallback) {
        if (index < 0 || index >= Count(list)) return fallback;
        return std::ranges::begin(list)[index];
    }

    // True for null or no element.
    template <std::ranges::range C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::empty(collection);
    }
    template <std::ranges::range C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }
    template <std::ranges::range C>
    static bool IsNullOrEmpty(const std::shared_ptr<C>& collection) {
        return IsNullOrEmpty(collection.get());
    }

    // Position of the first match (enumeration stops there), or -1.
    template <std::ranges::input_range S, class P>
    static int IndexOf(const S& self, P predicate) {
        int i = 0;
        for (const auto& item : self) {
            if (std::invoke(predicate, item)) return i;
            ++i;
        }
        return -1;
    }

    // Position of the last match, or -1; enumerates everything.
    template <std::ranges::input_range S, class P>
    static int LastIndexOf(const S& self, P predicate) {
        int found = -1;
        int i = 0;
        for (const auto& item : self) {
            if (std::invoke(predicate, item)) found = i;
            ++i;
        }
        return found;
    }

    template <IndexableList L, class P>
    static int FindIndex(const L& self, P predicate) {
        return FindCollectionIndex(self, std::move(predicate));
    }

    // First matching index from 0 upward, the count read again at every step; -1 when none.
    template <IndexableList L, class P>
    static int FindCollectionIndex(const L& list, P predicate) {
        for (int i = 0; i < Count(list); ++i) {
            if (std::invoke(predicate, std::ranges::begin(list)[i])) return i;
        }
        return -1;
    }

    // Every matching index, ascending.
    template <IndexableList L, class P>
    static std::vector<int> FindAllIndexes(const L& list, P predicate) {
        std::vector<int> indexes;
        for (int i = 0; i < Count(list); ++i) {
            if (std::invoke(predicate, std::ranges::begin(list)[i])) indexes.push_back(i);
        }
        return indexes;
    }

    // Lazily, the elements (shared or raw pointers) whose object is a T, as pointers to T;
    // others and nulls are skipped. Each enumeration starts over.
    template <class T, std::ranges::viewable_range R>
    static auto FilterCast(R&& source) {
        return std::views::all(std::forward<R>(source)) |
               std::views::transform([](const auto& item) { return CastTo<T>(item); }) |
               std::views::filter([](const auto& item) { return item != nullptr; });
    }

    // Lazily, every element of a three-level nested collection: first index outermost,
    // third innermost.
    template <std::ranges::viewable_range R>
    static auto GetAllValues(R&& self) {
        return std::views::all(std::forward<R>(self)) | std::views::join | std::views::join;
    }

private:
    static ::Engine::Random::IRandom& Shared() { return *::Engine::Random::Shared(); }

    template <class R>
    static int Count(const R& range) {
        return static_cast<int>(std::ranges::size(range));
    }

    template <class R, class T>
    static bool Contains(const R& range, const T& item) {
        for (const auto& candidate : range) {
            if (candidate == item) return true;
        }
        return false;
    }

    // Default for an empty list.
    template <IndexableList L>
    static Element<L> PickLenient(const L& list, ::Engine::Random::IRandom& random) {
        const int count = Count(list);
        if (count == 0) return Element<L>{};
        return std::ranges::begin(list)[random.Range(0, count)];
    }

    // Arrays and collections have no default answer: an empty one throws.
    template <std::ranges::sized_range L>
    static Element<L> PickStrict(const L& list, ::Engine::Random::IRandom& random) {
        if constexpr (IndexableList<L> && !FixedArray<L>) {
            return PickLenient(list, random);
        } else {
            const int count = Count(list);
            if (count == 0) {
                throw std::out_of_range(FixedArray<L>
                                            ? "Cannot pick a random element of an empty array."
                                            : "Cannot pick a random element of an empty collection.");
            }
            const int index = random.Range(0, count);
            if constexpr (IndexableList<L>) {
                return std::ranges::begin(list)[index];
            } else {
                return *std::ranges::next(std::ranges::begin(list), index);
            }
        }
    }

    template <class L, class F>
    static float TotalWeight(const L& list, F& weight) {
        float total = 0.f;
        for (const auto& item : list) total += static_cast<float>(std::invoke(weight, item));
        return total;
    }

    template <class L, class F, class R>
    static Element<L> PickWeighted(const L& list, F& weight, R r) {
        for (const auto& item : list) {
            const auto w = static_cast<float>(std::invoke(weight, item));
            if (w > r) return item;
            r -= w;
        }
        return std::ranges::begin(list)[Count(list) - 1];
    }

    template <class S, class F>
    static Element<S> PickWeightedSet(const S& set, F& weight, float total,
                                      ::Engine::Random::IRandom& random) {
        const float target = random.Range(0.f, total);
        float running = 0.f;
        for (const auto& item : set) {
            running += static_cast<float>(std::invoke(weight, item));
            if (running >= target) return item;
        }
        return Element<S>{};
    }

    template <class D, class K, class V>
    static void SetEntry(D& dictionary, const K& key, const V& value) {
        if constexpr (requires { dictionary.Set(key, value); }) {
            dictionary.Set(key, value);
        } else {
            dictionary.insert_or_assign(key, value);
        }
    }

    template <class D, class K, class V>
    static bool TryLookup(const D& dictionary, const K& key, V& value) {
        if constexpr (requires { dictionary.TryGetValue(key, value); }) {
            return dictionary.TryGetValue(key, value);
        } else {
            auto it = dictionary.find(key);
            if (it == dictionary.end()) return false;
            value = it->second;
            return true;
        }
    }

    template <class E>
    static E MakeDefault() {
        if constexpr (detail::IsSharedPtr<E>::value) {
            using Object = typename E::element_type;
            if constexpr (std::default_initializable<Object> && !std::is_abstract_v<Object>) {
                return std::make_shared<Object>();
            } else {
                return nullptr;
            }
        } else {
            return E{};
        }
    }

    template <class E>
    static void DisposeElement(E& element) {
        if constexpr (requires { element.Dispose(); }) {
            element.Dispose();
        } else if constexpr (PointerLike<E> && requires { element->Dispose(); }) {
            if (element != nullptr) element->Dispose();
        }
    }

    template <class E>
    static E CloneElement(const E& element) {
        if constexpr (detail::IsSharedPtr<E>::value) {
            if (!element) return nullptr;
            auto clone = element->Clone();
            using C = decltype(clone);
            if constexpr (std::convertible_to<C, E>) {
                return clone;
            } else {
                return std::dynamic_pointer_cast<typename E::element_type>(clone);
            }
        } else {
            static_assert(
                requires {
                    { element.Clone() } -> std::convertible_to<E>;
                },
                "Clone: elements must be shared pointers to cloneable objects or have Clone()");
            return element.Clone();
        }
    }

    template <class T, class P>
    static auto CastTo(const P& item) {
        if constexpr (detail::IsSharedPtr<P>::value) {
            return std::dynamic_pointer_cast<T>(item);
        } else {
            static_assert(std::is_pointer_v<P>, "FilterCast: elements must be pointers");
            return dynamic_cast<T*>(item);
        }
    }
};

}  // namespace Core::Common
