/*
 * Binds each manager under its interface and its class as one shared instance.
 */
#include "Core/Analytics/AnalyticsBindings.h"

#include "Core/Analytics/AttributionManager.h"
#include "Core/Analytics/DeferredAnalyticsManager.h"
#include "Engine/Container/Container.h"

namespace Core::Analytics {

void BindAnalytics(Engine::Container::Container& container) {
    container.Bind<IDeferredAnalyticsManager, DeferredAnalyticsManager>()
        .To<DeferredAnalyticsManager>()
        .AsSingle()
        .NonLazy();
    // Without NonLazy this one is made when first asked for, not at start-up.
    container.Bind<IAttributionManager, AttributionManager>().To<AttributionManager>().AsSingle();
}

}  // namespace Core::Analytics
