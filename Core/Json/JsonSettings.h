#pragma once

namespace Core::Json {

class JsonClassRegistry;

// Compact: no white space at all. Indented: one member or element per line, two blanks
// per level, a blank after each colon.
enum class Formatting { None, Indented };

enum class TypeNameHandling {
    None,  // never write "$type", ignore it on reading
    Auto,  // "$type" where the runtime class differs from the declared type
};

enum class NullValueHandling {
    Include,  // null members are written as null
    Ignore,   // null members are left out; a null read leaves the member as it is
};

// Settings of one write or read. The shared ones are Json::SETTINGS(); Defaults() are the
// plain serializer defaults (no type names, nulls written).
struct JsonSettings {
    TypeNameHandling TypeNames = TypeNameHandling::Auto;
    NullValueHandling NullValues = NullValueHandling::Ignore;
    // Documents nested deeper than this are refused before anything copies or dumps them.
    int MaxDepth = 256;
    // The closed registry of classes a document may name; null means the shared one.
    const JsonClassRegistry* Registry = nullptr;

    static JsonSettings Defaults() {
        JsonSettings settings;
        settings.TypeNames = TypeNameHandling::None;
        settings.NullValues = NullValueHandling::Include;
        return settings;
    }
};

}  // namespace Core::Json
