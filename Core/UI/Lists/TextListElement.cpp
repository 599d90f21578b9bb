/*
 * Writes a row's string model into its label, skipping a missing or destroyed one.
 */
#include "Core/UI/Lists/TextListElement.h"

#include "Engine/UI/Text.h"

namespace Core::UI {

Engine::Tasks::Task<> TextListElement::OnInitialize(Engine::Tasks::CancellationToken) {
    if (Engine::Scene::IsAlive(_label)) _label->SetText(Model());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
