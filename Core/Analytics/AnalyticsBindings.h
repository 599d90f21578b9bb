#pragma once

namespace Engine::Container {
class Container;
}

namespace Core::Analytics {

// Binds the deferred events (made at start-up, so that what an earlier run kept is sent)
// and the attribution bridge. Needs QAN; the attribution SDK is used when it is bound.
void BindAnalytics(Engine::Container::Container& container);

}  // namespace Core::Analytics
