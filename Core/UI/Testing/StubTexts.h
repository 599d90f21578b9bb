#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Engine/Tasks/Task.h"

namespace WindowTesting {

// A localization service for tests: texts from a table, `otherwise` for any other key (the key
// itself when unset). "{0}" in a text takes the first parameter when it is a number (a
// fraction's whole part).
// Localizables are not held, so views under test die with their objects.
class StubTexts final : public Core::Interface::Localization::ILocalizationManager {
public:
    using Table = std::map<std::string, std::string>;
    using Fallback = std::function<std::string(const std::string&)>;

    explicit StubTexts(Table texts = {}, Fallback fallback = {})
        : table(std::move(texts)), otherwise(std::move(fallback)) {}

    // The same text for every key not in the table.
    static Fallback Always(std::string text) {
        return [text = std::move(text)](const std::string&) { return text; };
    }

    Core::Interface::Localization::Locale Locale() const override {
        return Core::Interface::Localization::Locale::EN;
    }
    void AddLocalizable(std::shared_ptr<Core::Interface::Localization::ILocalizable>) override {}
    void RemoveLocalizable(const std::shared_ptr<Core::Interface::Localization::ILocalizable>&) override {}
    std::string Localize(
        const std::string& key,
        const std::vector<Core::Interface::Localization::LocalizationParameter>& parameters) override {
        auto found = table.find(key);
        if (found == table.end()) return otherwise ? otherwise(key) : key;
        std::string text = found->second;
        if (auto at = text.find("{0}"); at != std::string::npos && !parameters.empty()) {
            const auto& value = parameters.front().Get();
            if (const auto* whole = std::get_if<std::int64_t>(&value))
                text.replace(at, 3, std::to_string(*whole));
            else if (const auto* number = std::get_if<double>(&value))
                text.replace(at, 3, std::to_string(static_cast<std::int64_t>(*number)));
        }
        return text;
    }
    Engine::Tasks::Task<> Register(
        std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>) override {
        return Engine::Tasks::CompletedTask();
    }
    void Unregister(const std::string&) override {}
    void Unregister(const std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>&) override {}

    Table table;
    Fallback otherwise;
};

}  // namespace WindowTesting
