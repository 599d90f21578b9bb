/*
 * Test doubles for localization: a provider that serves texts from memory, at once or when told
 * to, and a localizable that counts its calls. Deferred loads let a test decide when a load ends
 * and act while it is still waiting.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizable.h"
#include "Core/Interface/Localization/ILocalizationProvider.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace LocalizationTests {

using Core::Interface::Localization::Locale;

// A provider of fixed texts by locale; with `deferred` each load waits for Release().
class TableProvider final : public Core::Interface::Localization::ILocalizationProvider {
public:
    TableProvider(std::string id, std::map<Locale, std::string> texts, bool deferred = false)
        : _id(std::move(id)), _texts(std::move(texts)), _deferred(deferred) {}

    const std::string& ID() const override { return _id; }
    Engine::Tasks::Task<std::optional<std::string>> Load(Locale locale) override {
        ++loads;
        std::optional<std::string> text;
        // A locale without a text loads as an empty optional, not as a failed task.
        if (auto found = _texts.find(locale); found != _texts.end()) text = found->second;
        if (!_deferred) return Engine::Tasks::FromResult(std::move(text));
        // The text is chosen now and kept beside its source, so Release needs no second lookup.
        auto source = std::make_shared<Engine::Tasks::CompletionSource<std::optional<std::string>>>();
        _pending.push_back({source, std::move(text)});
        return source->Task();
    }
    // Completes the waiting loads, oldest first.
    void Release() {
        // Taking the list first leaves the member empty: a load started by a completed task's
        // continuation joins the next batch and can't disturb this loop.
        auto pending = std::move(_pending);
        for (auto& [source, text] : pending) source->TrySetResult(text);
    }

    // Counts the calls to Load, including those still waiting.
    int loads = 0;

private:
    std::string _id;
    std::map<Locale, std::string> _texts;
    bool _deferred;
    std::vector<std::pair<std::shared_ptr<Engine::Tasks::CompletionSource<std::optional<std::string>>>,
                          std::optional<std::string>>>
        _pending;
};

class CountingLocalizable : public Core::Interface::Localization::ILocalizable {
public:
    void Localize() override {
        ++count;
        if (onLocalize) onLocalize();
    }
    int count = 0;
    // Optional; runs after the count has risen, so it already sees the new value.
    std::function<void()> onLocalize;
};

}  // namespace LocalizationTests
