// The floor of the desktop stack: one SDL2 window, painted once in the dialog
// face colour, set up as sumpad sets up SDL (window surface, no OpenGL, video
// only); it ends at its close box.
//
//   bench_minimal_sdl WIDTH HEIGHT
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 380;
    const int height = argc > 2 ? std::atoi(argv[2]) : 83;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("sumpad bench floor", 60, 60, width, height, 0);
    if (!window) return 1;
    auto paint = [window] {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xC0, 0xC0, 0xC0));
        SDL_UpdateWindowSurface(window);
    };
    paint();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) paint();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
