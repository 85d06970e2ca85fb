/*
 * Supplies the starting values of six player settings, which a remote record can set through
 * `Fields`.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// A new player's settings.
struct SettingsDefaultsData {
    static constexpr std::string_view kRemoteKey = "settings_defaults";

    // Every default here is off, sounds and music included, so a setting that should start on has
    // to be turned on by the record.
    bool sounds = false;
    bool music = false;
    bool vibrations = false;
    bool highlight_free_tiles = false;
    bool auto_complete = false;
    bool drag_and_drop = false;

    void Fields(Archive& archive) {
        archive.Field("sounds", sounds);
        archive.Field("music", music);
        archive.Field("vibrations", vibrations);
        archive.Field("highlight_free_tiles", highlight_free_tiles);
        archive.Field("auto_complete", auto_complete);
        archive.Field("drag_and_drop", drag_and_drop);
    }
};

using SettingsDefaultsVariable_Configurable = Configurable<SettingsDefaultsData>;

} // namespace zolvane
