#pragma once

namespace Core::Json {

// Root of every class that a document may create by name ("__type" or "$type"). The
// registry makes objects as this type and hands them out cast to the declared type of
// the member, so a cast that does not fit is caught instead of being undefined.
// Interfaces that two described classes share derive from it virtually.
class JsonPolymorphicBase {
public:
    virtual ~JsonPolymorphicBase() = default;
};

}  // namespace Core::Json
