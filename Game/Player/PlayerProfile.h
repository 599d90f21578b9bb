/*
 * Holds the stored nickname and the chosen avatar and frame. Describe ties each field to its JSON
 * key, and the setters hand every change to the base record's Set.
 */
#pragma once

#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::Player {

// The player's identity: the nickname, and the chosen avatar and frame (item GUIDs).
//     {"Nickname":"Player900150","Avatar":"<guid>","Frame":"<guid>"}
class PlayerProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using ItemReference = Core::Interface::Items::ItemReference;

    template <class V>
    void Describe(V& v) {
        // Renaming a key would leave values stored under the old one unread.
        v("Nickname", _nickname);
        v("Avatar", _avatar);
        v("Frame", _frame);
    }

    // The getters return references into the record, so copy a value that must outlive it.
    const std::string& Nickname() const { return _nickname; }
    const ItemReference& Avatar() const { return _avatar; }
    const ItemReference& Frame() const { return _frame; }

    // Change fields through Set rather than by plain assignment, so that the base record takes
    // part in it.
    void SetNickname(std::string value) { Set(_nickname, std::move(value)); }
    void SetAvatar(ItemReference value) { Set(_avatar, std::move(value)); }
    void SetFrame(ItemReference value) { Set(_frame, std::move(value)); }

private:
    std::string _nickname;
    ItemReference _avatar;
    ItemReference _frame;
};

}  // namespace Game::Player
