#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::ExportedContent {

// A list of content records of one kind as the manager and the content profile use it,
// over the record base of the content kind.
template <class TBase>
class IContentRecordProfile : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~IContentRecordProfile() override = default;
    virtual std::shared_ptr<TBase> Get(std::string_view id) const = 0;
    // False when nothing was added (a held id, a record of another kind).
    virtual bool Add(std::shared_ptr<TBase> record) = 0;
    virtual bool Remove(const std::shared_ptr<TBase>& record) = 0;
    virtual void Clean() = 0;
    virtual void Clear() = 0;
};

// The records of one feature kind (TRecord), reached through the kind's base (TBase). The
// concrete list backs Records with its own persisted field.
template <class TBase, class TRecord = TBase>
class ContentRecordProfile : public Core::Interface::Profile::ProfileRecord,
                             public IContentRecordProfile<TBase> {
public:
    using RecordList = std::vector<std::shared_ptr<TRecord>>;

    virtual RecordList& Records() = 0;
    const RecordList& Records() const { return const_cast<ContentRecordProfile*>(this)->Records(); }

    std::shared_ptr<TBase> Get(std::string_view id) const override {
        for (const auto& record : Records())
            if (record && record->ID() == id) return record;
        return nullptr;
    }

    bool Add(std::shared_ptr<TBase> record) override {
        auto typed = std::dynamic_pointer_cast<TRecord>(record);
        if (!typed || Get(typed->ID())) return false;
        Records().push_back(std::move(typed));
        Erase();
        SetDirty();
        return true;
    }

    bool Remove(const std::shared_ptr<TBase>& record) override {
        auto& records = Records();
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& held) { return held && held.get() == record.get(); });
        if (!record || found == records.end()) return false;
        records.erase(found);
        SetDirty();
        return true;
    }

    void Clean() override {}

    void Clear() override {
        if (Records().empty()) return;
        Records().clear();
        SetDirty();
    }

protected:
    // Runs after every successful Add.
    virtual void Erase() {}
};

}  // namespace Game::ExportedContent
