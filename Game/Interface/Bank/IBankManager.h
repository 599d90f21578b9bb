#pragma once

#include <memory>
#include <string>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Game/Interface/Bank/BankOption.h"
#include "Game/Interface/Bank/BankReason.h"

namespace Game::Interface::Bank {

// The shop. Show opens it (source: the analytics source of the showing) and returns its
// lifecycle, whose HideCompletion ends when the shop has closed; a Show while the shop is
// open returns the open shop's lifecycle. Show never sends BankEvent.SHOW. Hide closes an
// open shop and does nothing otherwise.
class IBankManager {
public:
    virtual ~IBankManager() = default;

    virtual std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(
        const std::string& source, BankReason reason = BankReason::None,
        BankOption options = BankOption::Undefined) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace Game::Interface::Bank
