#pragma once

#include <string>

#include "Core/Common/Assets/TemplateReference.h"

namespace Core::UI {

// One view a feature offers for a host's context, with its rank.
class IInjectionData {
public:
    virtual ~IInjectionData() = default;
    virtual const std::string& Context() const = 0;
    virtual int Priority() const = 0;
    virtual const Core::Common::TemplateReference& View() const = 0;
};

}  // namespace Core::UI
