// The floor of the desktop program's own libraries: one SDL2 window with a
// software surface (no OpenGL, video only, as sumpad sets up SDL), filled in the
// dialog face colour with one line of text drawn by cairo straight into the
// window's pixels, the font found through the system's fontconfig configuration.
// It repaints when exposed and ends at its close box.
//
//   bench_floor_sdl_text WIDTH HEIGHT
#include <SDL.h>

#include <cstdlib>

#include "bench/floor/TextLine.h"

namespace {

bool paint(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                            surface->w, surface->h, surface->pitch);
    const bool drawn = floor_bench::drawTextLine(target, "How Fast Can Your Business Grow?");
    cairo_surface_destroy(target);
    return drawn && SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 380;
    const int height = argc > 2 ? std::atoi(argv[2]) : 83;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("sumpad bench text floor", 60, 60, width, height, 0);
    if (!window || !paint(window)) return 1;
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) paint(window);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
