#pragma once

#include "engine/render/AtlasCache.h"
#include "engine/ui/Inspection.h"
#include "framework/bus/Facade.h"
#include "framework/localization/Localize.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"
#include "support/InterfaceTest.h"

namespace zolvane {

/// For screens made with the widget kit, without the rest of the game. A text reads as `language` + its key.
class ScreensTest : public InterfaceTest {
protected:
    ScreensTest() {
        Subsystem texts;
        texts.Serve(LocalizationCommands::LocalizeFormatted,
                    [this](std::string_view key, TextCase, const FormatArguments& arguments) {
                        std::string text = language + std::string(key);
                        for (const FormatArgument& argument : arguments)
                            text += " " + argument.Text();
                        return text;
                    });
        bus.AddSystem(std::move(texts));
    }

    /// Long enough for any transition.
    void Settle() { RunFor(400ms); }

    std::vector<std::string> VisibleTexts() const {
        std::vector<std::string> texts;
        for (const VisibleText& each : ListTexts(input.Scenes()))
            texts.push_back(each.text);
        return texts;
    }

    std::string language;
    Facade bus;
    AtlasCache atlases;
    UISystem ui;
    BackKey backKey;
};

} // namespace zolvane
