#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Core/Events/TypeNames.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Engine/Render/Sprite.h"
#include "Game/Quillon/LevelEditor/Mechanics/EditorIcon.h"
#include "Game/Quillon/LevelEditor/Mechanics/EditorMechanicModel.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicParams.h"

namespace Game::Quillon::LevelEditor {

// Serves one runtime mechanic class: its toolbar icon, its board view and the record of a
// newly placed mechanic. Editors come from the view config's asset and hold nothing else.
class IMechanicEditor : public virtual Core::Json::JsonPolymorphicBase {
public:
    // The key by which the view config finds the editor.
    virtual const std::type_info& MechanicType() const = 0;
    virtual bool AvailableForNavbar() const = 0;
    // The template address the view manager spawns for each placed mechanic.
    virtual const std::string& MechanicTemplate() const = 0;
    // A new record with the kind's defaults: a cell record (MechanicData) or a board-wide one
    // (ExternalMechanicData). Parameters of another class fail with invalid_argument.
    virtual std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateMechanicData(
        const IMechanicParams& params) const = 0;
    // The configured icon, whatever the mechanic; null when none is configured.
    virtual std::shared_ptr<Engine::Render::Sprite> GetMechanicIcon(
        const IEditorMechanicModel& mechanic) const = 0;

    // The record of CreateMechanicData wrapped in a new model.
    std::shared_ptr<EditorMechanicModel> CreateMechanicModel(const IMechanicParams& params) const {
        auto record = CreateMechanicData(params);
        if (auto data = std::dynamic_pointer_cast<MechanicData>(record))
            return std::make_shared<EditorMechanicModel>(std::move(data));
        return std::make_shared<EditorMechanicModel>(std::dynamic_pointer_cast<ExternalMechanicData>(record));
    }
};

template <class TMechanic, class TParams = DefaultMechanicParams>
class BaseMechanicEditor : public IMechanicEditor {
public:
    const std::type_info& MechanicType() const override { return typeid(TMechanic); }
    bool AvailableForNavbar() const override { return !Icon.IsEmpty(); }
    const std::string& MechanicTemplate() const override { return Template; }
    std::shared_ptr<Engine::Render::Sprite> GetMechanicIcon(const IEditorMechanicModel&) const override {
        return Icon.GetSprite();
    }
    std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateMechanicData(
        const IMechanicParams& params) const override {
        if (const auto* typed = dynamic_cast<const TParams*>(&params)) return CreateTypedData(*typed);
        const auto& actual = params;
        throw std::invalid_argument("Invalid parameters type " +
                                    Core::Events::SimpleTypeName(typeid(actual)) + " for " +
                                    Core::Events::SimpleTypeName(typeid(TMechanic)));
    }

    EditorIcon Icon;
    std::string Template;

    template <class V>
    void Describe(V& v) {
        v("Icon", Icon);
        v("Template", Template);
    }

protected:
    virtual std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateTypedData(const TParams& params) const = 0;
};

// The editor of a kind whose new record is the record class's defaults at the position.
template <class TMechanic, class TData>
class DefaultMechanicEditor : public BaseMechanicEditor<TMechanic> {
protected:
    std::shared_ptr<Core::Json::JsonPolymorphicBase> CreateTypedData(
        const DefaultMechanicParams& params) const override {
        auto data = std::make_shared<TData>();
        data->Position = params.Position();
        return data;
    }
};

}  // namespace Game::Quillon::LevelEditor
