#pragma once
// The few SDL_mixer functions the sounds and the speech use, in one table. The desktop build
// loads the mixer when the first sound is wanted rather than at start-up: it brings some
// thirty codec and sound-server libraries with it, which every start would otherwise wait for
// before main. The web build has the mixer compiled in and fills the table directly.

#include <SDL_mixer.h>

#include <optional>
#include <string>

struct MixerLibrary {
  // The shared library's name, as its package installs it.
  static constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

  // The table from the library `name` (ignored where the mixer is compiled in), or nothing
  // with the reason in `error`.
  static std::optional<MixerLibrary> load(const char* name, std::string& error);

  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HookMusic) hookMusic = nullptr;
};
