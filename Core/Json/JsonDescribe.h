/*
 * Turns C++ values into JSON and back by choosing a form for each static type at compile time.
 * WriteValue and ReadValue are the dispatchers; a class with Describe goes through WriteMembers or
 * ReadMembers, which hand it a visitor, and the visitor calls the dispatcher again for members
 * without a converter. Shared pointers branch off to functions that can look up the runtime class
 * in the registry of the writer or reader. Failures leave by exception from the Fail functions, so
 * a value being read in place can be left partly filled.
 */
#pragma once

// The Describe visitors: how a persisted or configured class lists its members once, for
// both writing and reading.
//
//     class Offer {
//     public:
//         template <class V>
//         void Describe(V& v) {
//             v("Price", _price);                          // bool, numbers, strings, enums (as numbers)
//             v("Tags", _tags);                            // vector, set, map / ordered map
//             v("Until", _until);                          // std::optional, dates (sys_time)
//             v("Rule", _rule, Core::Json::Polymorph);     // shared_ptr<IRule> tagged with "__type"
//             v("Tint", _tint, Core::Json::JsonConverterColor());
//             if constexpr (V::IsReading) Validate();      // after the members were read
//         }
//     private:
//         int _price = 0;
//         ...
//     };
//
// Writing: members in Describe order; a null member (empty optional, null shared_ptr) is
// left out under the shared settings. Reading: members absent from the document, and
// members holding null, keep their values; members the class does not describe are
// ignored; numbers are checked for kind and range. A plain vector, set or map member is
// replaced by the document's (a null keeps it); a nested object is read in place.
//
// A derived class calls its base first: `Base::Describe(v);`. Classes that documents name
// ("__type" or "$type") derive from JsonPolymorphicBase and are registered with
// JsonPolymorphBuilder::Register (JsonPolymorphBuilder.h).
//
// No nlohmann header is needed here: the templates work on JsonWriter and JsonReader.

#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonConverterBase.h"
#include "Core/Json/JsonEnumTable.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonText.h"
#include "Core/Json/JsonTypeName.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Json {

// References to the visitors are all that the Describable concept needs, so a declaration is
// enough here. The full classes come after the detail functions because their members call
// WriteValue and ReadValue.
class JsonObjectWriter;
class JsonObjectReader;

// Customisation point for a value type that is neither described nor converted per member:
//     template <> struct Core::Json::JsonAdapter<Money> {
//         static void Write(JsonWriter& writer, const Money& value);
//         static void Read(const JsonReader& reader, Money& value);
//     };
template <class T>
struct JsonAdapter;

// "__type" holds the polymorph key of an object written by a polymorphic converter.
inline constexpr std::string_view TypeKey = "__type";
// "$type" holds "Full.Class.Name, Module" where the class differs from the declared type.
inline constexpr std::string_view TypeNameKey = "$type";

namespace detail {

// This trait and the three below match the exact type. That is enough because the dispatchers
// deduce T without const or reference.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Only system_clock time points count as dates. A steady_clock time point has no calendar meaning,
// matches no branch here and ends in the static_assert of WriteValue unless it has an adapter.
template <class T>
struct IsSysTime : std::false_type {};
template <class D>
struct IsSysTime<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {};

template <class T>
struct IsDuration : std::false_type {};
template <class R, class P>
struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

[[noreturn]] void FailTicksOverflow(const JsonWriter& writer);
[[noreturn]] void FailDateOutOfRange(const JsonReader& reader);

// The value in the 100 ns ticks of the text forms; a value beyond them fails the write.
template <class D>
std::int64_t TicksOf(const JsonWriter& writer, D value) {
    std::int64_t ticks = 0;
    if (!JsonText::TryToTicks(value, ticks)) FailTicksOverflow(writer);
    return ticks;
}

// Both functions must exist: an adapter with only Write or only Read does not satisfy the concept,
// and the type then moves on to the later branches of the dispatchers.
template <class T>
concept HasAdapter = requires(JsonWriter& writer, const JsonReader& reader, const T& in, T& out) {
    JsonAdapter<T>::Write(writer, in);
    JsonAdapter<T>::Read(reader, out);
};

// Describe must accept both visitors. With a void return type only the call is checked, not the
// body, so a mistake inside Describe shows up as a compile error when it is used and does not turn
// the concept false.
template <class T>
concept Describable = requires(T& object, JsonObjectWriter& writer, JsonObjectReader& reader) {
    object.Describe(writer);
    object.Describe(reader);
};

// These types are integral in C++, so they have to be caught before the integer branches. signed
// char and unsigned char are not listed, and so they are handled as small integers.
template <class T>
concept CharType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// clang-format off
template <class T>
concept MapLike =
    requires { typename T::key_type; typename T::mapped_type; } &&
    requires(const T& map) { map.begin(); map.end(); };

// A set is told from a list by having a key_type equal to its value_type; std::vector has no
// key_type. Maps are excluded first so that the three container concepts do not overlap.
template <class T>
concept SetLike =
    !MapLike<T> &&
    requires { typename T::key_type; typename T::value_type; } &&
    std::same_as<typename T::key_type, typename T::value_type> &&
    requires(T& set, typename T::value_type value) { set.insert(std::move(value)); set.clear(); };

// The required calls are those ReadValue uses to build a list in place. std::array has no
// emplace_back, so it does not qualify.
template <class T>
concept SequenceLike =
    !std::same_as<T, std::string> && !MapLike<T> && !SetLike<T> &&
    requires(T& sequence) {
        typename T::value_type;
        sequence.emplace_back();
        sequence.back();
        sequence.clear();
        sequence.begin();
        sequence.end();
    };
// clang-format on

template <class T>
concept Nullable = IsOptional<T>::value || IsSharedPtr<T>::value;

// Looks at the outermost level only: an optional that holds a null shared_ptr is not null here.
template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>) {
        return !value;
    } else {
        return false;
    }
}

// Non-template failures (messages composed once, in the library).
[[noreturn]] void FailExpected(const JsonReader& reader, std::string_view expected,
                               const std::type_info& type);
[[noreturn]] void FailNotRegistered(const JsonWriter& writer, const std::type_info& runtime,
                                    const std::type_info& declared);
// [[noreturn]] matters to callers such as ReadNewDeclared, where the branch that calls this has no
// return statement although the function returns a pointer.
[[noreturn]] void FailCannotCreate(const JsonReader& reader, const std::type_info& type);
[[noreturn]] void FailCast(const JsonReader& reader, const std::type_info& from, const std::type_info& to);
[[noreturn]] void FailTypeNameNotResolved(const JsonReader& reader, std::string_view typeName);
[[noreturn]] void FailTypeNameNotCompatible(const JsonReader& reader, std::string_view typeName,
                                            const std::type_info& to);
[[noreturn]] void FailDictionaryKey(const JsonReader& reader, std::string_view key,
                                    const std::type_info& type);
[[noreturn]] void FailNotAnObject(const JsonReader& reader);
[[noreturn]] void FailNotAnArray(const JsonReader& reader);
[[noreturn]] void FailNullElement(const JsonWriter& writer);
[[noreturn]] void FailEnumNull(const JsonReader& reader, std::string_view enumName);
[[noreturn]] void FailEnumToken(const JsonReader& reader);
// Unlike the Fail functions, this one and the next return to the caller.
void LogEnumKeyError(std::string_view key, std::string_view enumName);
void LogPolymorphIgnoredError(std::string_view simpleName, const std::exception& error);

// The enumeration's name for messages.
template <class E>
std::string EnumName() {
    if constexpr (NamedEnum<E>) {
        return JsonEnumNames(E{}).EnumName();
    } else {
        return JsonTypeName::Of(typeid(E));
    }
}

// The enumeration value of a JSON integer, checked against the underlying type's range.
template <class E>
E EnumFromInteger(const JsonReader& reader) {
    using U = std::underlying_type_t<E>;
    // The check uses the range of the underlying type, not the list of members. Over std::uint8_t
    // the bound is 255, so 300 fails the conversion, while 7 is accepted even if no member has
    // that value.
    if constexpr (std::is_signed_v<U>) {
        std::int64_t wide = 0;
        if (!reader.TryReadInt64(std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), wide)) {
            reader.FailConversion(EnumName<E>());
        }
        return static_cast<E>(wide);
    } else {
        std::uint64_t wide = 0;
        if (!reader.TryReadUInt64(std::numeric_limits<U>::max(), wide)) reader.FailConversion(EnumName<E>());
        return static_cast<E>(wide);
    }
}

// Keeps the object on the writer's loop guard while it is being written.
class ReferenceScope {
public:
    // If EnterReference throws, the constructor has not finished and the destructor does not run,
    // so LeaveReference is called only for an object that was entered.
    ReferenceScope(JsonWriter& writer, const void* object, const std::type_info& type)
        : _writer(writer), _object(object) {
        _writer.EnterReference(object, type);
    }
    // Runs on every way out of the writing function, including an exception from a nested member,
    // so the guard does not keep an object whose writing has ended.
    ~ReferenceScope() { _writer.LeaveReference(_object); }
    // A copy would call LeaveReference a second time for one EnterReference.
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    JsonWriter& _writer;
    const void* _object;
};

// typeid looks at the real object only when the class has a virtual function. For other classes
// the declared type is the answer, even if the reference is to the base part of a derived object.
template <class T>
const std::type_info& RuntimeType(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return typeid(object);
    } else {
        return typeid(T);
    }
}

// Declared early because the pointer functions and the dispatchers call each other. The default
// argument may appear only here, not again at the definition. Elements of maps, sets and lists are
// written with the default true, so the flag affects just the value it is passed for, through any
// optional around it.
template <class T>
void WriteValue(JsonWriter& writer, const T& value, bool typeNameAtTop = true);
template <class T>
void ReadValue(const JsonReader& reader, T& value);

template <class T>
void WriteMembers(JsonWriter& writer, const T& object);
// With skipTypeKey the object came in through "__type", and that member is hidden from Describe.
// As with WriteValue, the default belongs to this first declaration.
template <class T>
void ReadMembers(const JsonReader& reader, T& object, bool skipTypeKey = false);

// --- keys of maps ---

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            return JsonEnumNames(key).TextOf(key);
        } else {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        }
    } else if constexpr (std::is_integral_v<K>) {
        // bool is integral too, so a bool key becomes "1" or "0", and TryParseIntegerKey turns the
        // same text back, refusing anything above 1.
        return std::to_string(key);
    } else if constexpr (requires {
                             { key.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return std::string(key.ToString());
    } else {
        // The condition depends on K, so it fires only when this branch is instantiated for an
        // unsupported key, not when the template is defined.
        static_assert(sizeof(K) == 0,
                      "Core::Json: map keys are strings, integers, enumerations or classes with ToString()");
    }
}

// Takes the whole text or nothing, and leaves `key` untouched on failure. With a 32-bit key, " +42
// " is trimmed to "+42", loses its sign and gives 42; "12a" is refused because parsing stops
// before the end.
template <class K>
bool TryParseIntegerKey(std::string_view text, K& key) {
    text = Engine::Text::Trim(text, " \t");
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t wide = 0;
    std::uint64_t uwide = 0;
    if constexpr (std::is_signed_v<K>) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        // Parsing is done in 64 bits and narrowed only after this test; without it "300" would
        // wrap for an 8-bit key instead of being refused.
        if (wide < std::numeric_limits<K>::min() || wide > std::numeric_limits<K>::max()) return false;
        key = static_cast<K>(wide);
    } else {
        // For unsigned types std::from_chars does not recognise a minus sign, so "-1" is refused
        // and does not become a huge key.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), uwide);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        if (uwide > std::numeric_limits<K>::max()) return false;
        key = static_cast<K>(uwide);
    }
    return true;
}

// The key of a member name; false when the name does not convert.
template <class K>
bool TryKeyOf(std::string_view name, K& key) {
    if constexpr (std::same_as<K, std::string>) {
        key.assign(name);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            return JsonEnumNames(K{}).TryParse(name, true, key);
        } else {
            return JsonEnumTable<K>::TryNumber(name, key);
        }
    } else if constexpr (std::is_integral_v<K>) {
        return TryParseIntegerKey(name, key);
    } else if constexpr (requires {
                             { K::FromString(name) } -> std::convertible_to<K>;
                         }) {
        // This branch and the constructor branch below report success whatever the text was, so
        // false comes only from enumeration and integer keys.
        key = K::FromString(name);
        return true;
    } else if constexpr (std::is_constructible_v<K, std::string>) {
        key = K(std::string(name));
        return true;
    } else {
        static_assert(
            sizeof(K) == 0,
            "Core::Json: map keys are strings, integers, enumerations or classes made from a string");
    }
}

template <class M, class K, class V>
void MapPut(M& map, K&& key, V&& value) {
    // Tries the standard interface first, then Set, then operator[]. insert_or_assign lets a later
    // entry replace an earlier one: with integer keys in a std::map, the names "1" and "+1" are
    // the same key and the second value stays. The tests inside `requires` are not evaluated, so
    // nothing is moved from before the real call.
    if constexpr (requires { map.insert_or_assign(std::forward<K>(key), std::forward<V>(value)); }) {
        map.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    } else if constexpr (requires { map.Set(key, std::forward<V>(value)); }) {
        map.Set(key, std::forward<V>(value));
    } else {
        map[std::forward<K>(key)] = std::forward<V>(value);
    }
}

template <class M, class K>
bool MapContains(const M& map, const K& key) {
    if constexpr (requires { map.contains(key); }) {
        return map.contains(key);
    } else {
        return map.ContainsKey(key);
    }
}

template <class M>
void MapClear(M& map) {
    if constexpr (requires { map.clear(); }) {
        map.clear();
    } else {
        map.Clear();
    }
}

// --- objects ---

template <class T>
void WriteMembers(JsonWriter& writer, const T& object);

template <class T>
void WriteObject(JsonWriter& writer, const T& object) {
    writer.StartObject();
    WriteMembers(writer, object);
    writer.EndObject();
}

// The object behind a shared_ptr: the declared class's own members when the object is of
// exactly that class, otherwise the registered runtime class's, with "$type" first when
// the settings write type names and `typeNameAtTop` allows it.
template <class T>
void WritePointer(JsonWriter& writer, const std::shared_ptr<T>& pointer, bool typeNameAtTop) {
    if (!pointer) {
        writer.Null();
        return;
    }
    const std::type_info& runtime = RuntimeType(*pointer);
    ReferenceScope scope(writer, pointer.get(), runtime);
    // An object of exactly the declared class needs no registry entry and gets no "$type", since
    // the reader can create that class from the declaration alone.
    if (runtime == typeid(T)) {
        if constexpr (Describable<T>) {
            WriteObject(writer, *pointer);
        } else if constexpr (std::derived_from<T, JsonPolymorphicBase>) {
            writer.StartObject();  // a polymorphic class without Describe has no members
            writer.EndObject();
        } else {
            WriteValue(writer, *pointer);
        }
        return;
    }
    if constexpr (std::derived_from<T, JsonPolymorphicBase>) {
        // The object is of a class derived from T, so T's own Describe would miss its members. A
        // shared_ptr<Base> holding a Derived is therefore written by the functions registered for
        // Derived, and an unregistered class fails the write.
        const JsonClassInfo* info = writer.Registry().FindByType(runtime);
        if (!info) FailNotRegistered(writer, runtime, typeid(T));
        writer.StartObject();
        if (typeNameAtTop && writer.WritesTypeNames()) {
            // Written before the members because the reader asks for this name through
            // FirstMemberString, ahead of reading anything else.
            writer.PropertyName(TypeNameKey);
            writer.String(info->TypeName);
        }
        info->WriteMembers(static_cast<const JsonPolymorphicBase&>(*pointer), writer);
        writer.EndObject();
    } else {
        FailNotRegistered(writer, runtime, typeid(T));
    }
}

// A new object of the declared class, read from the object.
template <class T>
std::shared_ptr<T> ReadNewDeclared(const JsonReader& reader, bool skipTypeKey) {
    // This has to be `if constexpr`: std::make_shared<T> would not compile for such a class, yet a
    // shared_ptr to an interface is a normal member type. The failure occurs only if the document
    // really needs a new T.
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        FailCannotCreate(reader, typeid(T));
    } else {
        auto object = std::make_shared<T>();
        if constexpr (Describable<T>) {
            ReadMembers(reader, *object, skipTypeKey);
        } else if constexpr (!std::derived_from<T, JsonPolymorphicBase>) {
            ReadValue(reader, *object);
        }  // a polymorphic class without Describe has no members
        return object;
    }
}

// A new object of a registered class, handed out as T; a class that is not a T fails.
template <class T>
std::shared_ptr<T> ReadNewRegistered(const JsonReader& reader, const JsonClassInfo& info, bool skipTypeKey) {
    std::shared_ptr<JsonPolymorphicBase> object = info.Create();
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
    // Tested before any member is read, so a class that does not fit is not filled first. `typed`
    // and `object` share ownership of the same instance.
    if (!typed) FailCast(reader, *info.Type, typeid(T));
    info.ReadMembers(*object, reader, skipTypeKey);
    return typed;
}

template <class T>
void ReadPointer(const JsonReader& reader, std::shared_ptr<T>& pointer) {
    // Describe members without a converter do not get here with a null, as JsonObjectReader
    // handles it first. This serves nested values such as list and map elements, where a null
    // element stays a null pointer.
    if (reader.IsNull()) {
        pointer.reset();
        return;
    }
    if constexpr (Describable<T> || std::derived_from<T, JsonPolymorphicBase>) {
        if (!reader.IsObject()) FailExpected(reader, "object", typeid(T));
        // A final class has no derived classes that "$type" could select, so the lookup is left
        // out for it.
        if constexpr (std::derived_from<T, JsonPolymorphicBase> && !std::is_final_v<T>) {
            std::string_view typeName;
            if (reader.ReadsTypeNames() && reader.FirstMemberString(TypeNameKey, typeName)) {
                const JsonClassInfo* info = reader.Registry().FindByTypeName(typeName);
                if (!info) FailTypeNameNotResolved(reader, typeName);
                std::shared_ptr<JsonPolymorphicBase> object = info->Create();
                std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
                if (!typed) FailTypeNameNotCompatible(reader, typeName, typeid(T));
                // Members are read before `pointer` is assigned, so a failure leaves the caller's
                // old object in place. The new object starts from its defaults, even if an object
                // of the same class was there before.
                info->ReadMembers(*object, reader, false);
                pointer = std::move(typed);
                return;
            }
        }
        if (pointer) {
            // An existing object is filled in place, as nested objects are.
            const std::type_info& runtime = RuntimeType(*pointer);
            // Without a "$type" the existing object is kept, together with other owners' view of
            // it and the values of members the document omits. A failure part way leaves the
            // members read so far changed.
            if (runtime == typeid(T)) {
                if constexpr (Describable<T>) ReadMembers(reader, *pointer);
                return;
            } else if constexpr (std::derived_from<T, JsonPolymorphicBase>) {
                // The existing object is of a derived class, so its registered reader fills it. If
                // that class is not registered, control falls through and the object is replaced
                // by a new T, which fails when T cannot be created.
                if (const JsonClassInfo* info = reader.Registry().FindByType(runtime)) {
                    info->ReadMembers(static_cast<JsonPolymorphicBase&>(*pointer), reader, false);
                    return;
                }
            }
        }
        pointer = ReadNewDeclared<T>(reader, false);
    } else {
        // For plain values such as shared_ptr<int>, a new object is made each time and the old one
        // is not written to, so other owners keep the value they had.
        auto object = std::make_shared<T>();
        ReadValue(reader, *object);
        pointer = std::move(object);
    }
}

// --- tagged objects ("__type", the polymorphic converters) ---

template <class T>
void WriteTagged(JsonWriter& writer, const T& object) {
    const std::type_info& runtime = RuntimeType(object);
    ReferenceScope scope(writer, &object, runtime);
    const JsonClassInfo* info = nullptr;
    // The lookup comes before the class comparison because the declared class may have a key of
    // its own, unlike in WritePointer, where an exact match needs no entry.
    if constexpr (std::derived_from<T, JsonPolymorphicBase>) info = writer.Registry().FindByType(runtime);
    if (runtime == typeid(T)) {
        if constexpr (Describable<T> || std::derived_from<T, JsonPolymorphicBase>) {
            writer.StartObject();
            // An object of exactly the declared class may be written without a tag. ReadTagged
            // then returns it only when called with declaredWithoutKey set; the polymorphic list
            // and dictionary converters pass false and drop it.
            if (info && !info->Key.empty()) {
                writer.PropertyName(TypeKey);
                writer.String(info->Key);
            }
            if constexpr (Describable<T>) WriteMembers(writer, object);
            writer.EndObject();
            return;
        }
    }
    if constexpr (std::derived_from<T, JsonPolymorphicBase>) {
        // For a derived class the entry is mandatory, since its members can be written only
        // through the registered function. An entry with an empty key is still accepted and leaves
        // out the tag.
        if (!info) FailNotRegistered(writer, runtime, typeid(T));
        writer.StartObject();
        if (!info->Key.empty()) {
            writer.PropertyName(TypeKey);
            writer.String(info->Key);
        }
        info->WriteMembers(static_cast<const JsonPolymorphicBase&>(object), writer);
        writer.EndObject();
    } else {
        FailNotRegistered(writer, runtime, typeid(T));
    }
}

// Resolves "__type" (exact case) in the registry. Without a registered key: the declared
// class when `declaredWithoutKey`, otherwise null (the element is dropped).
template <class T>
std::shared_ptr<T> ReadTagged(const JsonReader& reader, bool declaredWithoutKey) {
    const JsonClassInfo* info = nullptr;
    JsonReader tag;
    // A tag that is not a string counts as no tag, so it leads to the same result as a missing or
    // unknown key.
    if (reader.FindMember(TypeKey, tag) && tag.IsString())
        info = reader.Registry().FindByKey(tag.StringValue());
    if (!info) {
        if (!declaredWithoutKey) return nullptr;
        // Passes true so that a "__type" with an unknown key stays hidden from the declared class
        // as well.
        return ReadNewDeclared<T>(reader, true);
    }
    return ReadNewRegistered<T>(reader, *info, true);
}

// --- values ---

template <class T>
void WriteValue(JsonWriter& writer, const T& value, bool typeNameAtTop) {
    // Registered converters come before every built-in form and are found by the static type T,
    // which is why a plain pointer to the value can be handed over. A converter that calls
    // WriteValue with the same T comes back to this lookup.
    if (const JsonConverterBase* converter = writer.FindConverter(typeid(T))) {
        converter->WriteErased(writer, &value);
        return;
    }
    // The order of the branches is part of the behaviour. An adapter overrides all built-in forms,
    // bool must precede the integers because it is integral, and Describe precedes the container
    // tests, so a container class with Describe is written as an object.
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Write(writer, value);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Boolean(value);
    } else if constexpr (CharType<T>) {
        static_assert(sizeof(T) == 0,
                      "Core::Json: character members are not supported; use std::string or an integer type");
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            writer.Integer(static_cast<std::int64_t>(value));
        } else {
            writer.Unsigned(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::same_as<T, float>) {
        // Kept apart from double because widening exposes extra digits: 0.1f as a double is about
        // 0.10000000149.
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Goes back through WriteValue, so the underlying type follows its own rules: an
        // enumeration over bool is written as true or false, and one over char does not compile.
        WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteValue(writer, *value, typeNameAtTop);
        } else {
            writer.Null();
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        WritePointer(writer, value, typeNameAtTop);
    } else if constexpr (IsSysTime<T>::value) {
        writer.String(JsonText::FormatDate(TicksOf(writer, value.time_since_epoch())));
    } else if constexpr (IsDuration<T>::value) {
        writer.String(JsonText::FormatTimeSpan(TicksOf(writer, value)));
    } else if constexpr (Describable<T>) {
        WriteObject(writer, value);
    } else if constexpr (MapLike<T>) {
        // Empty maps and lists are still written, as {} and []; only null members can be left out.
        writer.StartObject();
        for (const auto& [key, element] : value) {
            writer.PropertyName(KeyText(key));
            WriteValue(writer, element);
        }
        writer.EndObject();
    } else if constexpr (SetLike<T> || SequenceLike<T>) {
        writer.StartArray();
        for (const auto& element : value) WriteValue(writer, element);
        writer.EndArray();
    } else {
        static_assert(sizeof(T) == 0,
                      "Core::Json: no JSON form for this type (give it a Describe function, a JsonAdapter or "
                      "a converter)");
    }
}

template <class T>
void ReadValue(const JsonReader& reader, T& value) {
    // Keeps the branch order of the writing side. std::string_view has no branch here because it
    // owns no storage into which text could be read.
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Read(reader, value);
    } else if constexpr (std::same_as<T, bool>) {
        value = reader.ReadBoolean();
    } else if constexpr (CharType<T>) {
        static_assert(sizeof(T) == 0,
                      "Core::Json: character members are not supported; use std::string or an integer type");
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t wide = 0;
            // The limits of T are passed along, so 200 for a signed 8-bit member fails the
            // conversion rather than wrapping to a negative number.
            if (!reader.TryReadInt64(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide)) {
                reader.FailConversion(JsonTypeName::Of(typeid(T)));
            }
            value = static_cast<T>(wide);
        } else {
            std::uint64_t wide = 0;
            if (!reader.TryReadUInt64(std::numeric_limits<T>::max(), wide))
                reader.FailConversion(JsonTypeName::Of(typeid(T)));
            value = static_cast<T>(wide);
        }
    } else if constexpr (std::same_as<T, float>) {
        value = reader.ReadFloat();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(reader.ReadDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.TakeString();
    } else if constexpr (std::is_enum_v<T>) {
        // Both forms are accepted here, although WriteValue produces the number. Text is parsed
        // into a local first, so a name that does not convert leaves `value` as it was.
        if (reader.IsString()) {
            T parsed{};
            bool ok = false;
            if constexpr (NamedEnum<T>) {
                ok = JsonEnumNames(parsed).TryParse(reader.StringValue(), true, parsed);
            } else {
                ok = JsonEnumTable<T>::TryNumber(reader.StringValue(), parsed);
            }
            if (!ok) reader.FailConversion(EnumName<T>());
            value = parsed;
        } else if (reader.IsNumber()) {
            value = EnumFromInteger<T>(reader);
        } else {
            reader.FailConversion(EnumName<T>());
        }
    } else if constexpr (IsOptional<T>::value) {
        if (reader.IsNull()) {
            value.reset();
            return;
        }
        // An optional that already holds a value is read in place, so a described object inside it
        // keeps the members the document omits. If the read fails on a new one, the optional stays
        // engaged.
        if (!value) value.emplace();
        ReadValue(reader, *value);
    } else if constexpr (IsSharedPtr<T>::value) {
        ReadPointer(reader, value);
    } else if constexpr (IsSysTime<T>::value) {
        std::int64_t ticks = 0;
        // A token that is not a string counts as malformed without being parsed. Out-of-range
        // dates get their own message; malformed text and ticks that do not fit the member's
        // duration share the other one.
        const JsonText::DateParse parsed = reader.IsString()
                                               ? JsonText::ParseDate(reader.StringValue(), ticks)
                                               : JsonText::DateParse::Malformed;
        if (parsed == JsonText::DateParse::OutOfRange) FailDateOutOfRange(reader);
        typename T::duration sinceEpoch{};
        if (parsed != JsonText::DateParse::Ok || !JsonText::TryFromTicks(ticks, sinceEpoch)) {
            reader.Fail(
                "Could not convert string to DateTime: " + JsonException::Excerpt(reader.ValueText()) + ".");
        }
        value = T(sinceEpoch);
    } else if constexpr (IsDuration<T>::value) {
        std::int64_t ticks = 0;
        if (!reader.IsString() || !JsonText::TryParseTimeSpan(reader.StringValue(), ticks) ||
            !JsonText::TryFromTicks(ticks, value)) {
            reader.FailConversion("TimeSpan");
        }
    } else if constexpr (Describable<T>) {
        ReadMembers(reader, value);
    } else if constexpr (MapLike<T>) {
        if (!reader.IsObject()) FailExpected(reader, "object", typeid(T));
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        // The old entries go before the first new one is read, so a failure part way leaves the
        // map with just the entries read so far.
        MapClear(value);
        const std::size_t size = reader.Size();
        for (std::size_t i = 0; i < size; ++i) {
            const JsonReader member = reader.MemberAt(i);
            // Key and element start fresh for each member, so nothing carries over between
            // entries. Both types must be default-constructible.
            K key{};
            // A name that does not convert fails the read, unlike in
            // JsonConverterPolymorphicIntDictionary, which skips such entries.
            if (!TryKeyOf(member.Key(), key)) FailDictionaryKey(member, member.Key(), typeid(K));
            V element{};
            ReadValue(member, element);
            MapPut(value, std::move(key), std::move(element));
        }
    } else if constexpr (SetLike<T>) {
        if (!reader.IsArray()) FailExpected(reader, "array", typeid(T));
        value.clear();
        const std::size_t size = reader.Size();
        for (std::size_t i = 0; i < size; ++i) {
            typename T::value_type element{};
            ReadValue(reader.Element(i), element);
            // Set elements cannot be changed once inserted, so each one is read completely before
            // it goes in. Repeated array elements collapse into one in a std::set.
            value.insert(std::move(element));
        }
    } else if constexpr (SequenceLike<T>) {
        if (!reader.IsArray()) FailExpected(reader, "array", typeid(T));
        value.clear();
        const std::size_t size = reader.Size();
        // std::deque, for example, has no reserve, so the call is made only where the container
        // offers it.
        if constexpr (requires { value.reserve(size); }) value.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            if constexpr (std::same_as<typename T::value_type, bool>) {
                bool element = false;  // vector<bool> has no bool& to read into
                ReadValue(reader.Element(i), element);
                value.push_back(element);
            } else {
                // The element is read where it will live, which avoids a move. A failure leaves
                // this last element in the list, perhaps partly filled.
                value.emplace_back();
                ReadValue(reader.Element(i), value.back());
            }
        }
    } else {
        static_assert(sizeof(T) == 0,
                      "Core::Json: no JSON form for this type (give it a Describe function, a JsonAdapter or "
                      "a converter)");
    }
}

}  // namespace detail

// The writing visitor handed to Describe.
class JsonObjectWriter {
public:
    // Compile-time constants, so `if constexpr (V::IsReading)` in a Describe template discards the
    // other direction's code and that code need not compile for this visitor.
    static constexpr bool IsWriting = true;
    static constexpr bool IsReading = false;

    explicit JsonObjectWriter(JsonWriter& writer) : _writer(writer) {}

    template <class T>
    JsonObjectWriter& operator()(std::string_view name, const T& member) {
        // The test has to come before PropertyName: once the name is out, a value must follow.
        if (detail::IsNull(member) && _writer.IgnoreNulls()) return *this;
        _writer.PropertyName(name);
        detail::WriteValue(_writer, member);
        return *this;
    }

    // A member written by a converter (Polymorph, JsonConverterColor(), ...).
    template <class T, class Converter>
    JsonObjectWriter& operator()(std::string_view name, const T& member, const Converter& converter) {
        if (detail::IsNull(member) && _writer.IgnoreNulls()) return *this;
        _writer.PropertyName(name);
        // CanWrite is optional. A converter without it is taken to support writing, and one that
        // answers false hands the member to WriteValue, after the name has been written.
        if constexpr (requires { converter.CanWrite(); }) {
            if (!converter.CanWrite()) {
                detail::WriteValue(_writer, member);
                return *this;
            }
        }
        converter.WriteJson(_writer, member);
        return *this;
    }

    JsonWriter& Writer() { return _writer; }

private:
    JsonWriter& _writer;
};

// The reading visitor handed to Describe.
class JsonObjectReader {
public:
    static constexpr bool IsWriting = false;
    static constexpr bool IsReading = true;

    // `skipTypeKey`: the object came through a polymorphic converter, whose "__type" the
    // class never sees.
    explicit JsonObjectReader(const JsonReader& object, bool skipTypeKey = false)
        : _object(object), _skipTypeKey(skipTypeKey) {}

    template <class T>
    JsonObjectReader& operator()(std::string_view name, T& member) {
        JsonReader child;
        if (!Find(name, child)) return *this;
        if (child.IsNull()) {
            if (!child.IgnoreNulls()) {
                // Only optionals and shared pointers can take the null. An int, string or list
                // keeps its value in either mode.
                if constexpr (detail::Nullable<T>) member = T{};
            }
            return *this;
        }
        // `member` still holds its value from before the read, so defaults set by the class apply
        // to whatever the document leaves out.
        detail::ReadValue(child, member);
        return *this;
    }

    // Converters see nulls themselves (collection converters turn them into empty ones).
    template <class T, class Converter>
    JsonObjectReader& operator()(std::string_view name, T& member, const Converter& converter) {
        JsonReader child;
        if (!Find(name, child)) return *this;
        if constexpr (requires { converter.CanRead(); }) {
            if (!converter.CanRead()) {
                // Falls back to the overload without a converter, which finds the member again and
                // applies its own treatment of null.
                return (*this)(name, member);
            }
        }
        converter.ReadJson(child, member);
        return *this;
    }

    const JsonReader& Reader() const { return _object; }

private:
    bool Find(std::string_view name, JsonReader& out) {
        // Reported as absent, so a class that describes its own "__type" member keeps that
        // member's value when it was created through a polymorphic converter.
        if (_skipTypeKey && name == TypeKey) return false;
        return _object.FindMember(name, _hint, out);
    }

    // Held by reference, so the JsonReader given to the constructor must outlive the visitor;
    // ReadMembers meets this by using the visitor only during its own call.
    const JsonReader& _object;
    std::size_t _hint = 0;
    bool _skipTypeKey;
};

namespace detail {

template <class T>
void WriteMembers(JsonWriter& writer, const T& object) {
    JsonObjectWriter visitor(writer);
    // Describe is shared with reading, so it is not const; writing never changes a member.
    const_cast<T&>(object).Describe(visitor);
}

template <class T>
void ReadMembers(const JsonReader& reader, T& object, bool skipTypeKey) {
    // Checked before the visitor is created, so Describe does not start on an array or a plain
    // value, and the object keeps its state when this fails.
    if (!reader.IsObject()) FailExpected(reader, "object", typeid(T));
    JsonObjectReader visitor(reader, skipTypeKey);
    object.Describe(visitor);
}

}  // namespace detail

}  // namespace Core::Json
