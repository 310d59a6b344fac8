#pragma once
// Rasterised SVG pictures kept on disk between runs, so that a start whose pictures were all
// drawn before loads no rasteriser. An entry is found by the SVG text handed to the rasteriser,
// the pixel size asked for and the entry format's version; it holds the pixels exactly as the
// rasteriser gave them, with the text itself (so two texts of one hash never mix) and a
// checksum. Entries are written to a temporary file and renamed into place, so processes
// writing at once and a crash mid-write never leave half an entry under an entry's name; an
// entry that is damaged, cut or of another version is ignored, and written again.

#include <atomic>
#include <string>

#include "platform/sdl/SdlHandle.h"

class Log;

class RasterDiskCache {
 public:
  // Entries live in `folder`, made when the first one is written; an empty folder means no
  // cache at all.
  explicit RasterDiskCache(std::string folder);

  // $XDG_CACHE_HOME/tempora/pictures, else $HOME/.cache/tempora/pictures; empty when neither
  // is set to an absolute path.
  static std::string defaultFolder();
  const std::string& folder() const { return folder_; }

  // The pixels kept for `svg` rasterised to w x h, or null.
  SurfaceHandle find(const std::string& svg, int w, int h) const;
  // Keeps a 32-bit surface rasterised from `svg` at w x h (other formats are not kept). A
  // folder that cannot be written is said once in `log`, and then not tried again.
  void store(const std::string& svg, int w, int h, SDL_Surface* surface, Log& log);

  // Beyond this many entries the oldest written are removed, so that sizes drawn once (a
  // window dragged through every width) do not pile up.
  static constexpr int kMaxEntries = 1000;

 private:
  std::string entryPath(const std::string& svg, int w, int h) const;
  void cannotWrite(const std::string& why, Log& log);
  void trim();

  std::string folder_;
  std::atomic<bool> unwritable_{false};
  std::atomic<bool> trimmed_{false};
};
