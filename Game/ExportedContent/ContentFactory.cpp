/*
 * Creates a campaign's record and model by looking up the class names its config answers in two
 * static registries of maker functions. An unregistered name gives null rather than an exception.
 * Models are also injected from the container that Inject remembered.
 */
#include "Game/ExportedContent/ContentFactory.h"

#include "Core/Quorrel/Campaign.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/ExportedContent/ContentModel.h"

namespace Game::ExportedContent {

// A function-local static is built on first use, so makers can be registered during static
// initialization in any order.
std::map<std::string, ContentFactory::RecordMaker>& ContentFactory::Records() {
    static std::map<std::string, RecordMaker> records;
    return records;
}

std::map<std::string, ContentFactory::ModelMaker>& ContentFactory::Models() {
    static std::map<std::string, ModelMaker> models;
    return models;
}

void ContentFactory::Inject(Engine::Container::Injector& injector) {
    // The weak reference keeps the factory from prolonging the container's life.
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<ContentRecord> ContentFactory::Create(const Core::Quorrel::Campaign& campaign,
                                                      const ContentConfig& config) const {
    auto found = Records().find(config.RecordType());
    if (found == Records().end()) return nullptr;
    // A campaign without an ID passes an empty string to the maker.
    return found->second(campaign.ID().value_or(""));
}

ContentFactory::Model ContentFactory::Create(Campaign campaign, std::shared_ptr<ContentConfig> config,
                                             std::shared_ptr<ContentRecord> record) const {
    if (!config) return nullptr;
    auto found = Models().find(config->ModelType());
    if (found == Models().end()) return nullptr;
    auto model = found->second(std::move(campaign), std::move(config), std::move(record));
    // If Inject has not run or the container is gone, the model is still returned, only without
    // injection.
    if (auto container = _container.lock()) {
        if (auto injectable = std::dynamic_pointer_cast<ContentModel>(model)) container->Inject(injectable);
    }
    return model;
}

}  // namespace Game::ExportedContent
