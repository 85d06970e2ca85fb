#pragma once

#include "engine/assets/Assets.h"
#include "framework/conditions/Condition.h"
#include "framework/localization/Localize.h"
#include "framework/localization/SupportedLanguages.h"
#include "framework/localization/TextTable.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

/// Turns keys into texts of the current language. Right-to-left text stays in reading order: the text renderer shapes
/// it.
class LocalizationSystem : public QuillmoreSystem {
public:
    /// `deviceCulture` is a tag such as "fr-CA".
    LocalizationSystem(Assets assets, LanguageVariable& currentLanguage, const Condition& firstGame,
                       std::string deviceCulture);

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

    /// Without arguments the text is not formatted, so a template can be fetched as it stands. Never throws.
    std::string Localize(std::string_view key, TextCase textCase = TextCase::AsIs, const FormatArguments& data = {});

    void SetCurrentLanguage(SystemLanguage language) { CurrentLanguage.SetValue(language); }
    /// On a first game, or when forced, takes the device's language if there is a table for it, else English.
    void SetInitialLanguage(bool force);

    LanguageVariable& CurrentLanguage;

private:
    const SupportedLanguage& Language();
    const TextTable& Table(const SupportedLanguage& language);
    std::optional<std::string> Find(std::string_view key);
    void NotifyLanguageChanged();

    Assets _assets;
    const Condition& _firstGame;
    std::string _deviceCulture;
    /// Each is read when it is first needed.
    std::map<SystemLanguage, TextTable> _tables;
};

} // namespace zolvane
