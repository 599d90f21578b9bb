#pragma once

#include <string>

#include "Core/UI/Windows/WindowModel.h"

namespace Game::RateUs {

// The rate-us window, opened for `source`.
class RateUsWindowModel final : public Core::UI::WindowModel {
public:
    RateUsWindowModel(std::string source, std::string address)
        : WindowModel(std::move(address)), _source(std::move(source)) {}
    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

// The offer to contact support after the rate-us window was declined.
class TechSupportWindowModel final : public Core::UI::WindowModel {
public:
    TechSupportWindowModel(std::string source, std::string address)
        : WindowModel(std::move(address)), _source(std::move(source)) {}
    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

}  // namespace Game::RateUs
