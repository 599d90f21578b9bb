#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Game/CoreKernel/Processors/FeatureProcess.h"
#include "Game/CoreKernel/Processors/ObjectData/LevelObjectType.h"

namespace Game::CoreKernel::Processors {

class BaseProcessBuilderAttribute;

class IFeatureBuilder {
public:
    virtual ~IFeatureBuilder() = default;
    virtual Processors::Mode Mode() const = 0;
    virtual void SetMode(Processors::Mode mode) = 0;
    virtual const std::shared_ptr<const BaseProcessBuilderAttribute>& Settings() const = 0;
    // Throws InvalidCastException for a record of another class than the builder's.
    virtual void SetSettings(std::shared_ptr<const BaseProcessBuilderAttribute> settings) = 0;
    virtual void Initialize(std::shared_ptr<IGraphDataContext> dataContext,
                            IGraphViewContext* viewContext) = 0;
};

class IFeatureProcessBuilder : public virtual IFeatureBuilder {
public:
    virtual std::shared_ptr<FeatureProcess> Build(const std::shared_ptr<ILevelObject>& levelObject,
                                                  bool disableView) = 0;
};

class IFeaturePostProcessBuilder : public virtual IFeatureBuilder {
public:
    virtual std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) = 0;
};

class IFeatureAutoProcessBuilder : public virtual IFeatureBuilder {
public:
    virtual bool Required() = 0;
    virtual std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) = 0;
};

// The settings of a builder class, shared by every builder made from it.
class BaseProcessBuilderAttribute {
public:
    BaseProcessBuilderAttribute(const std::type_info& requiredInterface, ObjectData::FeatureProcessType type,
                                Mode supportedMode)
        : RequiredInterface(&requiredInterface), SupportedMode(supportedMode), Type(type) {}
    virtual ~BaseProcessBuilderAttribute() = default;
    // The record's class, as registration messages name it.
    virtual std::string_view RecordName() const { return "BaseProcessBuilderAttribute"; }

    // The first target type, or Count without one.
    ObjectData::LevelObjectType TargetType() const {
        return TargetTypes.empty() ? ObjectData::LevelObjectType::Count : TargetTypes.front();
    }
    // Count clears the list; any other type makes it that one type.
    void SetTargetType(ObjectData::LevelObjectType type) {
        TargetTypes.clear();
        if (type != ObjectData::LevelObjectType::Count) TargetTypes.push_back(type);
    }

    const std::type_info* RequiredInterface;
    Mode SupportedMode;
    ObjectData::FeatureProcessType Type;
    // Names of the class's static functions that gate its installation and name its animations.
    std::string CheckInstallMethod;
    std::string AnimationNameMethod;
    std::vector<ObjectData::LevelObjectType> TargetTypes;
};

class ProcessBuilderAttribute final : public BaseProcessBuilderAttribute {
public:
    std::string_view RecordName() const override { return "ProcessBuilderAttribute"; }
    ProcessBuilderAttribute(ObjectData::FeatureProcessType type, Mode supportedMode)
        : BaseProcessBuilderAttribute(typeid(IFeatureProcessBuilder), type, supportedMode) {}
};

// A post-process fires either only right after a user action or in the late passes, not both.
class PostProcessBuilderAttribute final : public BaseProcessBuilderAttribute {
public:
    std::string_view RecordName() const override { return "PostProcessBuilderAttribute"; }
    PostProcessBuilderAttribute(ObjectData::FeatureProcessType type, Mode supportedMode)
        : BaseProcessBuilderAttribute(typeid(IFeaturePostProcessBuilder), type, supportedMode) {}

    bool RequireUserAction() const { return _requireUserAction; }
    bool LateProcessing() const { return _lateProcessing; }
    void SetRequireUserAction(bool value) {
        _requireUserAction = value;
        if (value) _lateProcessing = false;
    }
    void SetLateProcessing(bool value) {
        _lateProcessing = value;
        if (value) _requireUserAction = false;
    }

private:
    bool _requireUserAction = false;
    bool _lateProcessing = false;
};

class AutoProcessBuilderAttribute final : public BaseProcessBuilderAttribute {
public:
    std::string_view RecordName() const override { return "AutoProcessBuilderAttribute"; }
    AutoProcessBuilderAttribute(ObjectData::FeatureProcessType type, Mode supportedMode)
        : BaseProcessBuilderAttribute(typeid(IFeatureAutoProcessBuilder), type, supportedMode) {}
};

// An optional play context a feature's builders may be given.
class IPlayContext {
public:
    virtual ~IPlayContext() = default;
};

}  // namespace Game::CoreKernel::Processors
