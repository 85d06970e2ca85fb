/*
 * Serves texts by key from tables that are loaded on demand. A lookup tries the current language,
 * then English, and at last gives back the key itself. A text that is found has its escapes
 * undone, is formatted if there are arguments, and gets its letter case last. Language changes
 * reach the bus only once the system is initialized.
 */
#include "framework/localization/LocalizationSystem.h"

#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/localization/LocalizationFormatter.h"

namespace zolvane {

namespace {

constexpr Logger kLog{"Localization"};
constexpr const SupportedLanguage& kEnglish = kSupportedLanguages.front();

const SupportedLanguage* FindLanguage(SystemLanguage language) {
    const auto found = std::ranges::find(kSupportedLanguages, language, &SupportedLanguage::language);
    return found == kSupportedLanguages.end() ? nullptr : &*found;
}

SystemLanguage LanguageOfCulture(std::string_view culture) {
    // Without a hyphen the whole tag is taken, so "fr-CA" and "fr" both give "fr". The empty check
    // below keeps an empty code from matching an entry that has no second code.
    const std::string_view code = culture.substr(0, culture.find('-'));
    for (const SupportedLanguage& each : kSupportedLanguages)
        if (!code.empty() && (code == each.culture || code == each.otherCulture))
            return each.language;
    return kEnglish.language;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the replacement, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Join(const FormatArguments& arguments, std::string_view separator) {
    std::string joined;
    for (const FormatArgument& argument : arguments) {
        if (&argument != &arguments.front())
            joined += separator;
        joined += argument.Text();
    }
    return joined;
}

} // namespace

LocalizationSystem::LocalizationSystem(Assets assets, LanguageVariable& currentLanguage, const Condition& firstGame,
                                       std::string deviceCulture)
    : QuillmoreSystem("LocalizationSystem"), CurrentLanguage(currentLanguage), _assets(std::move(assets)),
      _firstGame(firstGame), _deviceCulture(std::move(deviceCulture)) {}

void LocalizationSystem::Initialize() {
    QuillmoreSystem::Initialize();
    SetInitialLanguage(false);
    // Listeners ask for their texts at once, so they must hear nothing before the commands are on the bus.
    OnSystemInitialized.Subscribe(*this, [this] {
        CurrentLanguage.Subscribe(this, &LocalizationSystem::NotifyLanguageChanged);
        NotifyLanguageChanged();
    });
    MarkInitialized();
}

std::optional<Subsystem> LocalizationSystem::CreateSubsystem() {
    Subsystem subsystem;
    subsystem.Serve(LocalizationCommands::Localize,
                    [this](std::string_view key, TextCase textCase) { return Localize(key, textCase); });
    // Passes all three arguments on, while the command above leaves the data empty and so skips
    // formatting.
    subsystem.Serve(LocalizationCommands::LocalizeFormatted, std::bind_front(&LocalizationSystem::Localize, this));
    return subsystem;
}

std::string LocalizationSystem::Localize(std::string_view key, TextCase textCase, const FormatArguments& data) {
    std::optional<std::string> text = Find(key);
    if (!text)
        return std::string(key);
    // Done before formatting, so the same sequences within an argument stay as they are.
    ReplaceAll(*text, "#COMMA#", ",");
    ReplaceAll(*text, "\\n", "\n");
    try {
        if (!data.empty())
            text = LocalizationFormatter::Format(*text, data);
    } catch (const FormatError& error) {
        // A bad template is logged and reported, and the caller still gets a string that shows the
        // key and the data.
        const std::string report =
            fmt::format("Error formatting key {} with {}: {}", key, Join(data, ","), error.what());
        kLog.Warning("{}", report);
        CustomAnalyticsShortcuts::LogException(error, report);
        return fmt::format("key: {}, data: {}", key, Join(data, ", "));
    }
    // The culture is that of the current language, even when the text came from the English table.
    return ApplyCase(*text, textCase, std::string(Language().culture));
}

void LocalizationSystem::SetInitialLanguage(bool force) {
    if (force || _firstGame.IsValid())
        SetCurrentLanguage(LanguageOfCulture(_deviceCulture));
}

const SupportedLanguage& LocalizationSystem::Language() {
    // A value outside the supported list is replaced first. The dereference below relies on
    // LanguageOfCulture returning nothing but listed languages.
    if (!FindLanguage(CurrentLanguage.Value()))
        SetInitialLanguage(true);
    return *FindLanguage(CurrentLanguage.Value());
}

const TextTable& LocalizationSystem::Table(const SupportedLanguage& language) {
    // The entry exists before the file is read, so a table that fails to load stays empty and is
    // not tried again.
    const auto [entry, isNew] = _tables.try_emplace(language.language);
    TextTable& table = entry->second;
    if (isNew)
        kLog.Guard([&] {
            const std::string address = fmt::format("text/{}.tsv", language.name);
            table = ParseTextTable(_assets.Read(address), address);
        });
    return table;
}

std::optional<std::string> LocalizationSystem::Find(std::string_view key) {
    for (const SupportedLanguage* language : {&Language(), &kEnglish}) {
        const TextTable& table = Table(*language);
        // An empty text counts as missing: a key left blank in the French table is answered in
        // English.
        if (const auto found = table.find(key); found != table.end() && !found->second.empty())
            return found->second;
    }
    return {};
}

void LocalizationSystem::NotifyLanguageChanged() {
    Facade::Instance().Notify(LocalizationEvents::LanguageChanged);
}

} // namespace zolvane
