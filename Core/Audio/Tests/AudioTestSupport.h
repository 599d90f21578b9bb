/*
 * Gives audio tests a controller that runs without a sound device and moves only when the test
 * steps its loop. The members are built first, from the loop through the backend to the audio
 * system, and the constructor then puts the controller into an emptied scene and connects it to
 * that system. Tests make assets with Asset, start them on the controller and wait for the
 * returned tasks with Finish.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Json/Json.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace AudioTests {

// A playback controller on the silent mixer, in a scene of its own.
class ControllerFixture : public ::testing::Test {
protected:
    ControllerFixture() {
        Engine::Scene::SceneManager::Instance().Reset();
        object = Engine::Scene::GameObject::Create("AudioPlaybackController");
        controller = object->AddComponent<Core::Audio::AudioPlaybackController>();
        controller->SetSystem(system);
    }
    // Runs before the members are destroyed, so the scene is emptied while the audio system and
    // the loop still exist.
    ~ControllerFixture() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // An asset of its own catalog key, as every loaded asset has.
    static std::shared_ptr<Core::Interface::Audio::AudioAsset> Asset(float seconds, bool loop = false) {
        // Counts on through all tests of the process, so no two assets share a key.
        static int made = 0;
        auto asset = std::make_shared<Core::Interface::Audio::AudioAsset>(
            Core::Json::Json::Deserialize<Core::Interface::Audio::AudioAsset>(
                R"({"_reference": "asset-)" + std::to_string(++made) + "\"}"));
        // A generated tone needs no audio file, and its length is exactly the one the test asked
        // for.
        asset->SetClip(Engine::Audio::AudioClip::Tone("tone", 440.f, seconds, 0.3f, 8000));
        asset->SetLoop(loop);
        return asset;
    }

    template <class T>
    bool Finish(const T& task, int frames = 1000, float dt = 1.f / 60.f) {
        // Stops stepping as soon as the task completes. The default limit is 1000 frames of 1/60
        // s, about 16.7 s, so a task that never ends fails the test instead of hanging it.
        return loop.StepUntil([&] { return task.IsCompleted(); }, frames, dt);
    }

    Engine::Runtime::TestLoop loop;  // first: it resets the loop the mixer subscribes to
    std::shared_ptr<Engine::Audio::HeadlessAudioBackend> backend =
        std::make_shared<Engine::Audio::HeadlessAudioBackend>();
    std::shared_ptr<Engine::Audio::AudioSystem> system = Engine::Audio::AudioSystem::Create(backend);
    std::shared_ptr<Engine::Scene::GameObject> object;
    std::shared_ptr<Core::Audio::AudioPlaybackController> controller;
};

}  // namespace AudioTests
