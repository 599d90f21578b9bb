#pragma once

#include <string>
#include <string_view>

#include "Core/Interface/Requirements/IRequirementT.h"
#include "Core/Interface/Requirements/RequirementList.h"

namespace Core::Requirements {

// The id of a segment without an explicit one, from the first typed node of the previous,
// own and next requirement lists: "CoreLevel_[5;10)", "CoreLevel_[20;Infinity]", "None".
class SegmentCalculator {
public:
    static constexpr std::string_view SEPARATOR = ";";
    static constexpr std::string_view DEFAULT_SEGMENT_ID = "None";

    // Any list may be absent (null).
    static std::string Calculate(const Core::Interface::Requirements::RequirementList* previous,
                                 const Core::Interface::Requirements::RequirementList* current,
                                 const Core::Interface::Requirements::RequirementList* next);
    static std::string Calculate(const Core::Interface::Requirements::IRequirementT* previous,
                                 const Core::Interface::Requirements::IRequirementT* current,
                                 const Core::Interface::Requirements::IRequirementT* next);
};

}  // namespace Core::Requirements
