// The least a program can do to show a frame with SDL: the yardstick for the app's own first frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

/// Takes the window's width and height, 1280 and 720 unless given.
int main(int argc, char** argv) {
    const int kWidth = argc > 2 ? std::atoi(argv[1]) : 1280, kHeight = argc > 2 ? std::atoi(argv[2]) : 720;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 250, 240, 220, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "First frame shown\n");
    // Stays until it is told to go, as a window would.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
