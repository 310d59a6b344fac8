#include "platform/sdl/ClippedCopy.h"

#include <algorithm>
#include <cmath>

void copyVisiblePart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                     const SDL_Rect& dst, const SDL_Rect& clip) {
  SDL_Rect visible;
  if (!SDL_IntersectRect(&dst, &clip, &visible)) return;
  if (SDL_RectEquals(&visible, &dst)) {
    SDL_RenderCopy(renderer, texture, &src, &dst);
    return;
  }
  const double scaleX = static_cast<double>(dst.w) / src.w;
  const double scaleY = static_cast<double>(dst.h) / src.h;
  const int x0 = src.x + static_cast<int>(std::floor((visible.x - dst.x) / scaleX));
  const int y0 = src.y + static_cast<int>(std::floor((visible.y - dst.y) / scaleY));
  const int x1 = src.x + static_cast<int>(std::ceil((visible.x + visible.w - dst.x) / scaleX));
  const int y1 = src.y + static_cast<int>(std::ceil((visible.y + visible.h - dst.y) / scaleY));
  SDL_Rect part{x0, y0, std::min(x1, src.x + src.w) - x0, std::min(y1, src.y + src.h) - y0};
  if (part.w <= 0 || part.h <= 0) return;
  // Both edges rounded from where the whole copy puts them: a piece ending where the copy
  // ends meets its neighbour exactly (a position and a width rounded apart left a row of
  // background between an edge and the corner under it).
  auto edge = [](int from, int offset, double scale) {
    return from + static_cast<int>(std::lround(offset * scale));
  };
  const int left = edge(dst.x, part.x - src.x, scaleX);
  const int right = edge(dst.x, part.x + part.w - src.x, scaleX);
  const int top = edge(dst.y, part.y - src.y, scaleY);
  const int bottom = edge(dst.y, part.y + part.h - src.y, scaleY);
  const SDL_Rect where{left, top, right - left, bottom - top};
  if (where.w <= 0 || where.h <= 0) return;
  SDL_RenderCopy(renderer, texture, &part, &where);
}
