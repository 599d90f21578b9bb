#pragma once

namespace Core::Interface::Localization {

// Something that shows localized text and takes it anew when the tables change.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void Localize() = 0;
};

}  // namespace Core::Interface::Localization
