#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Engine::Scene::Testing {

// A clean loop, scene manager and template registry per test.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        SceneManager::Instance().Reset();
        TemplateRegistry::Instance().Clear();
    }
    // Before the derived fixture's members go: the reset runs OnDisable / OnDestroy.
    void TearDown() override {
        SceneManager::Instance().Reset();
        TemplateRegistry::Instance().Clear();
    }
    SceneManager& Scenes() { return SceneManager::Instance(); }

    Engine::Runtime::TestLoop loop;
};

// Records every lifecycle call as "<tag>.<Method>" into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>* journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    int updates = 0;
    int lateUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { _journal->push_back(_tag + "." + what); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

}  // namespace Engine::Scene::Testing
