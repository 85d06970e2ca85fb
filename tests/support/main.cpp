#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test needs a display or a sound card, nor may it use the developer's.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
