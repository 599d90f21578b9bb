#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/TransactionContext.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Animation {
class Animator;
}

namespace Core::Fly {

// A HUD element that receives flying items. While enabled it can register itself as the
// anchor of each item it serves, so that transaction flights find it by the item's GUID;
// when a completed transaction brings one of its items it sets "React" (and plays its
// sound) as each projectile lands and "Complete" one frame after the last has ended.
class FlyReactionBase : public Engine::Scene::Component,
                        public Engine::Container::IInjectable,
                        public Core::Events::IEventListener,
                        public Core::Events::HandlesEvents<FlyReactionBase> {
public:
    static const int REACT;
    static const int COMPLETE;

    static void DeclareHandlers(Core::Events::HandlerTable<FlyReactionBase>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnTransaction(Core::Items::TransactionEvent& event);

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;
    // Refuses spends and empty grants of counted packs, then asks the kind.
    bool CanReact(const Core::Interface::Items::IPack& pack) const;

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetReactSfx(Core::Interface::Audio::AudioReference sfx) { _reactSfx = std::move(sfx); }
    void SetListenAlways(bool listenAlways) { _listenAlways = listenAlways; }
    void SetUseAnchors(bool useAnchors) { _useAnchors = useAnchors; }
    // Anchor ids registered per item while enabled.
    const std::unordered_map<Core::Interface::Items::ItemReference, std::string>& Anchors() const {
        return _anchors;
    }

    std::shared_ptr<Core::Interface::Audio::IAudioManager> AudioManager;

protected:
    virtual bool Serves(const Core::Interface::Items::ItemReference& reference) const = 0;
    // The items to register anchors for, in order.
    virtual std::vector<Core::Interface::Items::ItemReference> ServedItems() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Tasks::Task<> Observe(std::shared_ptr<FlyReactionBase> self,
                                         std::shared_ptr<Core::Items::TransactionContext> context,
                                         Core::Interface::Items::ItemReference reference);
    static Engine::Tasks::Task<> Watch(std::shared_ptr<FlyReactionBase> self, Engine::Tasks::Task<> flight);
    void React();
    void SetTrigger(int hash) const;

    std::weak_ptr<Engine::Animation::Animator> _animator;
    Core::Interface::Audio::AudioReference _reactSfx;
    bool _listenAlways = false;
    bool _useAnchors = false;
    std::unordered_map<Core::Interface::Items::ItemReference, std::string> _anchors;
};

}  // namespace Core::Fly
