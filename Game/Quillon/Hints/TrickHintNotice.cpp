/*
 * Puts the model's text on the notice's label when the notice is shown.
 */
#include "Game/Quillon/Hints/TrickHintNotice.h"

#include "Core/Localization/LocalizationModule.h"

namespace Game::Quillon {

Engine::Tasks::Task<> TrickHintNotice::ShowInitiation(Engine::Tasks::CancellationToken) {
    auto model = Model();
    auto text = Text();
    // The label is held weakly and may be gone; the text is then skipped.
    if (model && Engine::Scene::IsAlive(text)) text->UpdateKey(model->Text());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Quillon
