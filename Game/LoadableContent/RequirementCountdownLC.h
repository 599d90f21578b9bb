#pragma once

#include <cstdint>
#include <string>

#include "Core/Requirements/Requirement.h"

namespace Game::LoadableContent {

// Compares the countdown, in seconds, of the loadable campaign whose config the reference
// names; a campaign that is not loaded counts as the largest 64-bit value.
class RequirementCountdownLC final : public Core::Requirements::Requirement<std::int64_t> {
public:
    const std::string& LCReference() const { return _lcReference; }
    void SetLCReference(std::string reference) { _lcReference = std::move(reference); }

    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
        v("LCReference", _lcReference);
    }

private:
    std::string _lcReference;
};

}  // namespace Game::LoadableContent
