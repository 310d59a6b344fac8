/* The least a headless start can cost: SDL2 and SDL2_ttf started, one font opened, one line of
 * text drawn on a 1080x1920 software surface. With --bmp FILE the surface is also written out;
 * with --no-draw it stops once the font is open. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <string.h>

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "assets/fonts/OpenSans-Regular.ttf";
  int draw = !(argc > 2 && strcmp(argv[2], "--no-draw") == 0);
  const char* bmp = argc > 3 && strcmp(argv[2], "--bmp") == 0 ? argv[3] : NULL;
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
  TTF_Font* f = TTF_OpenFont(font, 64);
  if (!f) return 1;
  if (draw) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 255, 255, 255));
    SDL_Color ink = {31, 41, 68, 255};
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, "Conjuguer sans effort", ink);
    SDL_Rect at = {100, 900, 0, 0};
    SDL_BlitSurface(line, NULL, screen, &at);
    if (bmp) SDL_SaveBMP(screen, bmp);
    SDL_FreeSurface(line);
    SDL_FreeSurface(screen);
  }
  TTF_CloseFont(f);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
