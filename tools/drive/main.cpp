/*
 * Runs a command loop in which each line of stdin goes to the same driver and its reply is flushed
 * at once.
 */
#include "app/drive/Commands.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace zolvane;
    return RunProgram(Program::Driver, {argv, argv + argc}, [](const Options& options) {
        Driver driver(options);
        for (std::string line; !driver.HasQuit() && std::cout && std::getline(std::cin, line);)
            std::cout << RunCommand(driver, line) << std::endl;
        driver.Quit();
    });
}
