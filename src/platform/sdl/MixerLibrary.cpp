#include "platform/sdl/MixerLibrary.h"

#ifdef __EMSCRIPTEN__

std::optional<MixerLibrary> MixerLibrary::load(const char*, std::string&) {
  MixerLibrary mixer;
  mixer.openAudio = &Mix_OpenAudio;
  mixer.closeAudio = &Mix_CloseAudio;
  mixer.querySpec = &Mix_QuerySpec;
  mixer.loadWavRw = &Mix_LoadWAV_RW;
  mixer.freeChunk = &Mix_FreeChunk;
  mixer.playChannelTimed = &Mix_PlayChannelTimed;
  mixer.haltChannel = &Mix_HaltChannel;
  mixer.playing = &Mix_Playing;
  mixer.hookMusic = &Mix_HookMusic;
  return mixer;
}

#else

#include "platform/SharedLibrary.h"

using shared_library::bind;

std::optional<MixerLibrary> MixerLibrary::load(const char* name, std::string& error) {
  error.clear();
  void* library = shared_library::open(name, error);
  if (!library) return std::nullopt;
  MixerLibrary mixer;
  bool complete = bind(library, "Mix_OpenAudio", mixer.openAudio, error) &&
                  bind(library, "Mix_CloseAudio", mixer.closeAudio, error) &&
                  bind(library, "Mix_QuerySpec", mixer.querySpec, error) &&
                  bind(library, "Mix_LoadWAV_RW", mixer.loadWavRw, error) &&
                  bind(library, "Mix_FreeChunk", mixer.freeChunk, error) &&
                  bind(library, "Mix_PlayChannelTimed", mixer.playChannelTimed, error) &&
                  bind(library, "Mix_HaltChannel", mixer.haltChannel, error) &&
                  bind(library, "Mix_Playing", mixer.playing, error) &&
                  bind(library, "Mix_HookMusic", mixer.hookMusic, error);
  if (!complete) {
    error = std::string(name) + ": " + error;
    return std::nullopt;
  }
  return mixer;
}

#endif
