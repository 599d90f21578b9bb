#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/CoreKernel/Processors/BuilderModule.h"
#include "Game/CoreKernel/Processors/FeatureProcessor.h"

namespace Game::CoreKernel::Processors {

// Registers a module's builder classes once (checking each, logging what is wrong and skipping
// it) and makes processors with one fresh, injected builder per registered class. Main thread
// only.
class ProcessorFactory {
public:
    struct BuilderInfo {
        const BuilderModule::ClassInfo* Type = nullptr;
        BuilderModule::CheckFunction CheckMethod;
        std::shared_ptr<const BaseProcessBuilderAttribute> Settings;
    };

    ProcessorFactory() = delete;

    // Registers the module's classes in place of any registered before; the module must
    // outlive the processors made from it.
    static void Initialize(const BuilderModule& module);
    static std::shared_ptr<FeatureProcessor> Create(
        Processors::Mode mode, const std::shared_ptr<Engine::Container::Container>& container,
        const std::shared_ptr<IGraphDataContext>& dataContext, IGraphViewContext* viewContext);
    static std::string GetAnimationName(ObjectData::FeatureProcessType processType,
                                        const std::shared_ptr<ILevelObject>& model, bool reverse,
                                        const std::string& defaultValue);

    static const std::vector<BuilderInfo>& ProcessBuilders() { return _processBuilderTypes; }
    static const std::vector<BuilderInfo>& PostProcessBuilders() { return _postProcessBuilderTypes; }
    static const std::vector<BuilderInfo>& AutoProcessBuilders() { return _autoProcessBuilderTypes; }
    static const std::vector<ObjectData::LevelObjectType>& AllObjectTypes();

private:
    static std::shared_ptr<IFeatureBuilder> CreateBuilder(
        const BuilderInfo& info, Processors::Mode mode,
        const std::shared_ptr<Engine::Container::Container>& container,
        const std::shared_ptr<IGraphDataContext>& dataContext, IGraphViewContext* viewContext);

    static inline std::vector<BuilderInfo> _processBuilderTypes;
    static inline std::vector<BuilderInfo> _postProcessBuilderTypes;
    static inline std::vector<BuilderInfo> _autoProcessBuilderTypes;
    static inline std::map<ObjectData::FeatureProcessType, BuilderModule::NameFunction> _animationNameMethods;
};

}  // namespace Game::CoreKernel::Processors
