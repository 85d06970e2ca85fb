#pragma once

#include "framework/conditions/Condition.h"
#include "framework/storage/StorageSystem.h"

namespace zolvane {

/// True for the whole first run after an install. Meaningful once the storage system is initialized.
class Condition_IsFirstGame : public Condition {
public:
    explicit Condition_IsFirstGame(const StorageSystem& storageSystem, bool isNot = false)
        : _storageSystem(storageSystem), _isNot(isNot) {}

    bool IsValid() const override { return _storageSystem.Loaded() == _isNot; }

private:
    const StorageSystem& _storageSystem;
    bool _isNot;
};

} // namespace zolvane
