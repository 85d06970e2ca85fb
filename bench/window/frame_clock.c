// Preloaded into the game by screens.py: writes the moment of each frame's swap, one a line, to $FRAME_CLOCK_FILE.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Swap)(void*);

void SDL_GL_SwapWindow(void* window) {
    static Swap swap;
    static FILE* out;
    if (!swap) {
        swap = (Swap)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char* path = getenv("FRAME_CLOCK_FILE");
        out = path ? fopen(path, "w") : NULL;
        if (out)
            setvbuf(out, NULL, _IOLBF, 0);
    }
    swap(window);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (out)
        fprintf(out, "%.6f\n", now.tv_sec + now.tv_nsec / 1e9);
}
