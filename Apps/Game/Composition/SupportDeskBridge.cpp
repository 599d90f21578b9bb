/*
 * Each method makes one call on the held engine object and adds no state of its own; the SDK
 * header is included here because these calls need the complete type.
 */
#include "Apps/Game/Composition/SupportDeskBridge.h"

#include "Engine/Sdk/SupportDesk.h"

namespace Apps::Game::Composition {

void SupportDeskBridge::OpenMenu() {
    _desk->OpenMenu();
}
void SupportDeskBridge::OpenTicketsList() {
    _desk->OpenTicketsList();
}
void SupportDeskBridge::CreateTicket() {
    _desk->CreateTicket();
}
void SupportDeskBridge::OpenHelp() {
    _desk->OpenHelp();
}
bool SupportDeskBridge::HasNewSupportMessages() const {
    return _desk->HasNewSupportMessages();
}
void SupportDeskBridge::CheckUpdates() {
    _desk->CheckUpdates();
}

}  // namespace Apps::Game::Composition
