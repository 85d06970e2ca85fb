#include "EachLine.h"

#include "board/levels/LevelData.h"
#include "framework/util/StringExtensions.h"

#include <fmt/core.h>
#include <unistd.h>

#include <iostream>

namespace zolvane {

namespace {

/// Replaces the progress note on the terminal's current line.
void ShowProgress(std::string_view note) {
    if (isatty(STDERR_FILENO))
        std::cerr << "\r\x1b[K" << note;
}

} // namespace

int AnswerEachLine(const std::function<std::string(const std::string&)>& answer) {
    int status = EXIT_SUCCESS;
    std::string text;
    for (int number = 1; std::getline(std::cin, text); ++number) {
        const std::string line(StringExtensions::Trim(text));
        if (line.empty())
            continue;
        ShowProgress(fmt::format("line {}...", number));
        try {
            const std::string result = answer(line);
            ShowProgress("");
            std::cout << result << std::endl;
        } catch (const LevelError& error) {
            ShowProgress("");
            std::cerr << fmt::format("line {}: {}\n", number, error.what());
            status = EXIT_FAILURE;
        }
    }
    return std::cout ? status : EXIT_FAILURE;
}

} // namespace zolvane
