#include <gmock/gmock.h>

#include <cstdlib>

// The GL driver keeps memory in its globals. If it were unloaded with its last window, the leak checker would no longer
// see them and would report all that memory as lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

int main(int argc, char** argv) {
    // No test needs a display or a sound card, nor may it use the developer's.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
