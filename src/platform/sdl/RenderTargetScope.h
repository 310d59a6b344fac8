#pragma once
// While something is drawn into a texture of its own in the middle of a frame: gives the
// renderer back its target and clip as they were when the scope ends.

#include <SDL.h>

class RenderTargetScope {
 public:
  explicit RenderTargetScope(SDL_Renderer* r)
      : renderer_(r), target_(SDL_GetRenderTarget(r)), clipped_(SDL_RenderIsClipEnabled(r)) {
    SDL_RenderGetClipRect(r, &clip_);
  }
  ~RenderTargetScope() {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }
  RenderTargetScope(const RenderTargetScope&) = delete;
  RenderTargetScope& operator=(const RenderTargetScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  bool clipped_;
  SDL_Rect clip_{0, 0, 0, 0};
};
