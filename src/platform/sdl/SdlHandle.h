#pragma once
// Owning handles for the SDL, SDL_ttf and SDL_image objects the front end creates:
// each create/destroy pair is written here once, as a unique_ptr with its destroy call.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

template <class T, void (*Destroy)(T*)>
struct SdlDeleter {
  void operator()(T* p) const {
    if (p) Destroy(p);
  }
};

template <class T, void (*Destroy)(T*)>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, Destroy>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;
using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;
inline void closeRwops(SDL_RWops* rw) {
  SDL_RWclose(rw);
}
using RwopsHandle = SdlHandle<SDL_RWops, closeRwops>;

// SDL subsystems and SDL_ttf are started and stopped in pairs that
// count, so each owner holds its own start and gives it back when it goes.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  ~SdlSubsystem() {
    if (flags_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool ok() const { return flags_ != 0; }

 private:
  Uint32 flags_;
};

class TtfLibrary {
 public:
  TtfLibrary() : ok_(TTF_Init() == 0) {}
  ~TtfLibrary() {
    if (ok_) TTF_Quit();
  }
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};
