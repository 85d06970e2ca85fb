#include "EachLine.h"

#include "ProgressNote.h"
#include "Worker.h"
#include "board/levels/LevelData.h"
#include "framework/util/StringExtensions.h"

#include <fmt/core.h>

#include <deque>
#include <iostream>

namespace zolvane {

namespace {

// A reply is one line of text, so that it can cross a pipe: one of these marks, then the answer or the error.
constexpr char kAnswered = '+';
constexpr char kRefused = '-';

struct InputLine {
    int number = 0;
    std::string text;
};

/// Moves on to the next line that is not blank.
bool ReadNext(InputLine& line) {
    for (std::string text; std::getline(std::cin, text);) {
        ++line.number;
        line.text = StringExtensions::Trim(text);
        if (!line.text.empty())
            return true;
    }
    return false;
}

std::string ReplyTo(const InputLine& line, const LineAnswer& answer) {
    try {
        return kAnswered + answer(line.text);
    } catch (const LevelError& error) {
        return kRefused + std::string(error.what());
    }
}

/// False if the line was refused.
bool Print(const InputLine& line, std::string_view reply) {
    ProgressNote::Clear();
    const bool isAnswered = reply.starts_with(kAnswered);
    reply.remove_prefix(1);
    if (isAnswered)
        std::cout << reply << std::endl;
    else
        std::cerr << fmt::format("line {}: {}\n", line.number, reply);
    return isAnswered;
}

int StatusOf(bool allAnswered) {
    return allAnswered && std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int AnswerEachLine(const LineAnswer& answer) {
    bool allAnswered = true;
    for (InputLine line; ReadNext(line);) {
        ProgressNote::Show(fmt::format("line {}...", line.number));
        allAnswered &= Print(line, ReplyTo(line, answer));
    }
    return StatusOf(allAnswered);
}

int AnswerEachLineInParallel(const LineAnswer& answer, size_t jobs) {
    std::vector<InputLine> lines;
    for (InputLine line; ReadNext(line);)
        lines.push_back(line);

    // Lines are dealt round like cards, so taking the replies in the same way keeps them in order.
    std::deque<Worker> workers;
    for (size_t first = 0; first < std::min(jobs, lines.size()); ++first)
        workers.emplace_back([&](const Worker::Send& send) {
            for (size_t i = first; i < lines.size(); i += jobs)
                send(ReplyTo(lines[i], answer));
        });

    const ProgressNote progress;
    bool allAnswered = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        progress.Show(i, lines.size());
        const std::optional<std::string> reply = workers[i % jobs].Receive();
        allAnswered &= Print(lines[i], reply.value_or(kRefused + std::string("its process ended early")));
    }
    return StatusOf(allAnswered);
}

} // namespace zolvane
