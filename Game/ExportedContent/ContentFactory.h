#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Container/IInjectable.h"
#include "Game/ExportedContent/ContentConfig.h"
#include "Game/ExportedContent/ContentRecord.h"

namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Quorrel {
class Campaign;
}
namespace Engine::Container {
class Container;
}

namespace Game::ExportedContent {

// Makes the record and the model classes that a campaign's config names. The names resolve
// only through this closed registry, filled at start-up by the modules that own the classes;
// an unknown name makes nothing. Models are injected by the container that made the factory.
class ContentFactory : public Engine::Container::IInjectable {
public:
    using Campaign = std::shared_ptr<Core::Quorrel::Campaign>;
    using Model = std::shared_ptr<Core::Interface::Content::IContentModel>;
    using RecordMaker = std::function<std::shared_ptr<ContentRecord>(const std::string& id)>;
    using ModelMaker =
        std::function<Model(Campaign, std::shared_ptr<ContentConfig>, std::shared_ptr<ContentRecord>)>;

    template <class TRecord>
    static void RegisterRecord(const std::string& name) {
        Records()[name] = [](const std::string& id) { return std::make_shared<TRecord>(id); };
    }
    template <class TModel>
    static void RegisterModel(const std::string& name) {
        Models()[name] = [](Campaign campaign, std::shared_ptr<ContentConfig> config,
                            std::shared_ptr<ContentRecord> record) -> Model {
            return std::make_shared<TModel>(std::move(campaign), std::move(config), std::move(record));
        };
    }
    static bool IsRecord(std::string_view name) { return Records().contains(std::string(name)); }
    static bool IsModel(std::string_view name) { return Models().contains(std::string(name)); }

    void Inject(Engine::Container::Injector& injector) override;

    // Null when the config names no registered record class.
    std::shared_ptr<ContentRecord> Create(const Core::Quorrel::Campaign& campaign,
                                          const ContentConfig& config) const;
    // Null when the config names no registered model class.
    Model Create(Campaign campaign, std::shared_ptr<ContentConfig> config,
                 std::shared_ptr<ContentRecord> record) const;

private:
    static std::map<std::string, RecordMaker>& Records();
    static std::map<std::string, ModelMaker>& Models();

    std::weak_ptr<Engine::Container::Container> _container;
};

}  // namespace Game::ExportedContent
