/*
 * Steps a particle system by hand through burst, steady rate and end, then checks the particle cap
 * and the drawn batches. Simulate is given exact times, so the counts follow from the settings.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

using namespace Engine::Render;

TEST(ParticleSystemTest, EmitsABurstAndARateThenEndsWhenTheLastParticleDies) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto particles = Engine::Scene::GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
    auto& settings = particles->GetSettings();
    settings.burst = 5;
    settings.rate = 10.f;
    settings.duration = 0.5f;
    settings.lifetime = 0.25f;
    particles->Play();
    EXPECT_EQ(particles->ParticleCount(), 5u);
    particles->Simulate(0.2f);  // two more from the rate
    EXPECT_EQ(particles->ParticleCount(), 7u);
    // At 0.3 s the burst has outlived its 0.25 s, while the rate has made three particles in all.
    particles->Simulate(0.1f);  // the burst has died
    EXPECT_EQ(particles->ParticleCount(), 3u);
    // Time reaches 0.6 s, past the 0.5 s duration; the next step outlasts the remaining particles.
    particles->Simulate(0.3f);
    EXPECT_FALSE(particles->IsEmitting());
    particles->Simulate(0.3f);
    EXPECT_FALSE(particles->IsPlaying());

    // The cap cuts the burst of five to three, and each particle is expected to add a batch.
    settings.maxParticles = 3;
    particles->Play();
    EXPECT_EQ(particles->ParticleCount(), 3u);
    DrawList list;
    auto camera = Engine::Scene::GameObject::Create("Camera")->AddComponent<Camera>();
    particles->Emit(list, *camera);
    EXPECT_EQ(list.Batches().size(), 3u);
    particles->Stop(true);
    EXPECT_FALSE(particles->IsPlaying());
}
