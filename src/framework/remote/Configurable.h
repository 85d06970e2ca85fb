#pragma once

#include "engine/assets/Assets.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// The text of a configurable's shipped default. Throws `AssetError` if there is none.
std::string ReadDefaultConfig(const Assets& assets, std::string_view remoteKey);

/// A variable that is tuned remotely and never stored. It holds its shipped default until the `RemoteConfigSystem`,
/// to which it is added, has a value under its key. Such a value replaces the whole record, so keep no pointer into it.
template <typename T>
class Configurable : public ReactiveVariable<T> {
public:
    /// With the default from assets/config/<remote key>.json.
    explicit Configurable(const Assets& assets, std::string_view remoteKey = T::kRemoteKey)
        : Configurable(remoteKey, FromJson<T>(ReadDefaultConfig(assets, remoteKey))) {}

    Configurable(std::string_view remoteKey, T defaultValue)
        : ReactiveVariable<T>(std::string(remoteKey), std::move(defaultValue)) {}

    const std::string& ConfigName() const { return this->Key(); }
};

} // namespace zolvane
