/*
 * Loads the assets that a derived class lists for a level and keeps their handles until Unprepare.
 * PrepareAsync starts the loads together, waits until all are done, and then checks them in order.
 * _handles has one slot for each reference, in the same order, so a derived class can tell an
 * asset by its position.
 */
#pragma once

#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Level/IPrepareLevel.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

// Base of the preparers that load a list of a level's assets of one type. An empty reference leaves its slot empty.
template <class T>
class PrepareLevelAddressable : public Component, public IPrepareLevel {
public:
    Task<bool> PrepareAsync(LevelInfo* level) override {
        if (!level) {
            FancyLogger::LogAddressables("Null LevelInfo was given to <<" + ClassName() + ">>!", true);
            co_return false;
        }
        // Closes the << that the messages open: class C and level L give C>> in LevelInfo(L)!
        const std::string subject = ClassName() + ">>" + " in LevelInfo(" + level->Name + ")!";
        StartLoads(*level, subject);
        // With no references at all this holds at once, and the preparation succeeds.
        co_await Until([this] { return std::ranges::all_of(_handles, &ContentHandle::IsDone); });
        co_return CheckLoads(subject);
    }

    void Unprepare(LevelInfo*) override {
        for (const AssetHandle<T>& handle : _handles) {
            handle.Release();
        }
        _handles.clear();
    }

protected:
    virtual std::vector<AssetReference<T>> GetAssetReference(const LevelInfo& level) const = 0;
    void OnDestroy() override { Unprepare(nullptr); }

    std::vector<AssetHandle<T>> _handles;

private:
    // On a polymorphic object typeid gives the derived class, so messages name the actual
    // preparer.
    std::string ClassName() const { return TypeName(typeid(*this)); }

    void StartLoads(const LevelInfo& level, const std::string& subject) {
        _handles.clear();
        for (const AssetReference<T>& reference : GetAssetReference(level)) {
            if (reference.RuntimeKeyIsValid()) {
                _handles.push_back(Content::LoadAsset(reference));
            } else {
                _handles.emplace_back();
                FancyLogger::LogAddressables("Null reference given as <<" + subject, true);
            }
        }
    }

    bool CheckLoads(const std::string& subject) const {
        for (const AssetHandle<T>& handle : _handles) {
            // An empty slot is only logged and does not fail the level, while a load that did not
            // succeed does.
            if (!handle.IsValid()) {
                Log::Info(">>>>>>>>>>>>>>>>>>>> Invalid handle found");
            } else if (!handle.Succeeded()) {
                FancyLogger::LogAddressables("Failed to load referenced asset <<" + subject, true);
                handle.Release();
                return false;
            }
        }
        return true;
    }
};

} // namespace bb
