#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Tools/VFX/EditMode.h"
#include "Tools/VFX/MeshDrawer.h"
#include "Tools/VFX/MeshFilter.h"
#include "Tools/VFX/QualitySettings.h"

namespace Tools::VFX::Testing {

// A fresh scene and renderer per test; objects are built inactive so that their settings are
// authored before the components wake, as a template does.
class VfxFixture : public ::testing::Test {
protected:
    VfxFixture() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::RenderSystem::Instance().Reset();
        EditMode::Set(false);
        QualitySettings::SetAntiAliasing(0);
    }
    ~VfxFixture() override {
        Engine::Render::RenderSystem::Instance().Reset();
        Engine::Scene::SceneManager::Instance().Reset();
        EditMode::Set(false);
        QualitySettings::SetAntiAliasing(0);
    }

    // An inactive object with a mesh holder, a mesh drawer and the component T.
    template <class T>
    std::shared_ptr<T> Make(const std::string& name = "Effect") {
        auto object = Engine::Scene::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<MeshFilter>();
        object->AddComponent<MeshDrawer>();
        return object->AddComponent<T>();
    }

    static std::shared_ptr<Engine::Render::Sprite> SquareSprite(int pixels = 100) {
        return Engine::Render::Sprite::Create(Engine::Render::Texture::Solid(pixels, pixels, 255, 0, 0),
                                              100.f, "Square");
    }

    Engine::Runtime::TestLoop loop;
};

}  // namespace Tools::VFX::Testing
