/*
 * Hands the program's arguments to `RunProgram`, with a function that builds the game and runs its
 * engine; the temporary `Game` lives until `Run` returns.
 */
#include "app/Game.h"

int main(int argc, char** argv) {
    using namespace zolvane;
    return RunProgram(Program::Game, {argv, argv + argc}, [](const Options& options) { Game(options).engine.Run(); });
}
