#pragma once
// A stretched copy of part of a texture, of which only what lands inside `clip` is drawn.

#include <SDL.h>

// A software renderer scales the whole of a stretched copy before clipping it: a card as tall
// as a long list (tens of thousands of pixels) cost a full-screen fill per piece and frame.
// Only the source part that lands inside the clip is copied, to the place where the whole copy
// would have put it.
void copyVisiblePart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                     const SDL_Rect& dst, const SDL_Rect& clip);
