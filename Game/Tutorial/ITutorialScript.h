#pragma once

#include <memory>

#include "Engine/Container/IDisposable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Tutorial {

class TutorialScriptDescriptor;

// What the tutorial manager sees of a script.
class ITutorialScript : public Engine::Container::IDisposable {
public:
    using DescriptorPtr = std::shared_ptr<TutorialScriptDescriptor>;
    // Raised once the script agreed to run; its triggers are unbound by then.
    using ReadySignal = Engine::Runtime::Signal<DescriptorPtr>;
    // Raised at the end of every run that was not stopped by Dispose: (descriptor, success).
    using CompletionSignal = Engine::Runtime::Signal<DescriptorPtr, bool>;

    ~ITutorialScript() override = default;

    virtual ReadySignal& Ready() = 0;
    virtual CompletionSignal& Completed() = 0;
    virtual void Initialize(DescriptorPtr descriptor) = 0;
    virtual Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token) = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Game::Tutorial
