#pragma once

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "framework/events/Events.h"
#include "framework/variables/Variable.h"

#include <vector>

namespace zolvane {

class Preferences;

inline constexpr Logger kStorageLog{"Storage"};

/// The set of variables that are kept between runs. One save is one transaction, so whatever changed together, such
/// as a reward and its "pending" mark, is stored together or not at all.
class QuillmoreGameData : public Owner {
public:
    /// With `saveOnChange`, every change that a variable notifies is saved within a frame.
    explicit QuillmoreGameData(Preferences& preferences, bool saveOnChange = true);

    /// Before `Load`. The variables must last as long as the set is saved. Throws for a key that is taken.
    template <typename... Variables>
    void Add(Variables&... variables) {
        (AddVariable(variables), ...);
    }

    /// Saves at once whenever the event is raised.
    void SaveOn(SimpleEvent& event) { event.Subscribe(this, &QuillmoreGameData::Save); }

    /// Null if no variable has that key.
    Variable* Find(std::string_view key) const;

    /// Begins to serve requests for a save, once a frame.
    void Initialize();
    /// Reads the stored variables. The others keep their values.
    void Load();
    /// Instead of `Load`, when nothing was ever stored.
    void LoadDefaults();

    /// Requests a save.
    void SetForSave() { _shouldSave = true; }
    /// Writes the dirty variables. Until the set is loaded it only requests that, lest defaults replace progress.
    void Save();
    /// Writes all variables.
    void ForceSave();

private:
    void AddVariable(Variable& variable);
    Task<> SaveWhenRequested();

    Preferences& _preferences;
    std::vector<Variable*> _variables;
    bool _saveOnChange;
    bool _shouldSave = false;
    bool _maySave = false;
};

} // namespace zolvane
