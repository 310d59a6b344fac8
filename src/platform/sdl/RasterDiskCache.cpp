/*
 * Saves and reloads rasterised SVG pixels as single files: a fixed header, the SVG text, then
 * tightly packed pixel rows. store() fills the header, checksums all three parts and writes them
 * under a temporary name before the rename; find() reads them back in the same order and returns
 * null at the first mismatch. Both get the name from entryPath(), so they meet on the same file.
 * Two atomic flags limit trimming to one run per cache object and turn later stores away once a
 * write has failed.
 */
#include "platform/sdl/RasterDiskCache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Raised whenever the entry layout or the meaning of its pixels changes, and joined with the
// version of SDL2_image the app was built with, whose rasteriser made the pixels: entries of
// another version are rasterised again and overwritten.
constexpr std::uint32_t kLayoutVersion = 1;
// One byte each for layout, major, minor and patch level, so a change in one of them gives a
// different number and find() turns the older entries away.
constexpr std::uint32_t kVersion = kLayoutVersion << 24 | SDL_IMAGE_MAJOR_VERSION << 16 |
                                   SDL_IMAGE_MINOR_VERSION << 8 | SDL_IMAGE_PATCHLEVEL;
constexpr char kMagic[8] = {'T', 'M', 'P', 'R', 'A', 'S', 'T', 'R'};
constexpr const char* kEntryExtension = ".raster";
constexpr const char* kTemporaryExtension = ".part";
// A temporary file older than this was left by a process that died while writing it.
constexpr auto kStaleTemporary = std::chrono::minutes(10);

// Written and checksummed as raw bytes, in the machine's own byte order. The fields leave no
// padding (8 + 8 x 4 = 40 bytes); a new field must keep it so, or indeterminate bytes would enter
// the checksum.
struct EntryHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t askedW, askedH;  // the size the picture was rasterised for
  std::uint32_t format;          // the pixels' SDL pixel format
  std::uint32_t w, h;            // the pixels' own size
  std::uint32_t textLength;
  std::uint32_t checksum;  // of the header (with this field 0), the text and the pixels
};

// Row lengths and file sizes here are computed as width x 4, which holds just for formats this
// accepts.
bool keptFormat(Uint32 format) {
  return SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format);
}

// Takes the header by value, so clearing the field leaves the caller's copy intact. Pixels are
// added row by row without the bytes between row end and pitch, so surfaces of different pitch
// give the same sum.
std::uint32_t checksumOf(EntryHeader header, const std::string& text, const SDL_Surface* s) {
  header.checksum = 0;
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(&header), sizeof header);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  const auto* pixels = static_cast<const Bytef*>(s->pixels);
  const uInt row = static_cast<uInt>(s->w) * 4;
  for (int y = 0; y < s->h; ++y) crc = crc32(crc, pixels + std::size_t(y) * s->pitch, row);
  return static_cast<std::uint32_t>(crc);
}

// Loops because read() may return fewer bytes than asked. End of file before n bytes counts as
// failure; n = 0 succeeds at once, as for an empty text.
bool readAll(int fd, void* into, std::size_t n) {
  auto* p = static_cast<char*>(into);
  while (n > 0) {
    ssize_t got = ::read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const void* from, std::size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n > 0) {
    ssize_t put = ::write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    // A return of 0 leaves errno as it was, which is why writeEntry() clears it beforehand.
    if (put <= 0) return false;
    p += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes a new file at `path` holding the entry; 0, or the error number of what failed.
int writeEntry(const std::string& path, const EntryHeader& header, const std::string& text,
               const SDL_Surface* surface) {
  // O_EXCL makes an existing file an error, so two writers never share one temporary file.
  FileDescriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
  if (file.fd < 0) return errno;
  errno = 0;
  bool written =
      writeAll(file.fd, &header, sizeof header) && writeAll(file.fd, text.data(), text.size());
  const auto* pixels = static_cast<const char*>(surface->pixels);
  for (int y = 0; written && y < surface->h; ++y)
    written =
        writeAll(file.fd, pixels + std::size_t(y) * surface->pitch, std::size_t(surface->w) * 4);
  // A short write without an error number is a full disk.
  if (!written) return errno ? errno : ENOSPC;
  // Closed by hand because close() can report a write error that came late. The handle is set to
  // -1 first, so its destructor does not close the same number again.
  const int fd = file.fd;
  file.fd = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

// False for an unset variable (null) and for an empty one, whose first character is the
// terminator.
bool absolute(const char* path) {
  return path && path[0] == '/';
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::string folder) : folder_(std::move(folder)) {}

std::string RasterDiskCache::defaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); absolute(xdg))
    return (fs::path(xdg) / "tempora" / "pictures").string();
  if (const char* home = std::getenv("HOME"); absolute(home))
    return (fs::path(home) / ".cache" / "tempora" / "pictures").string();
  return "";
}

// A checksum of 0x1a2b at 64 x 48 gives "00001a2b-64x48.raster". Two texts with the same checksum
// and size share that name: the later store replaces the earlier, and find() tells them apart by
// the text.
std::string RasterDiskCache::entryPath(const std::string& svg, int w, int h) const {
  const uLong crc =
      crc32(0L, reinterpret_cast<const Bytef*>(svg.data()), static_cast<uInt>(svg.size()));
  char name[64];
  std::snprintf(name, sizeof name, "%08lx-%dx%d%s", crc & 0xffffffffUL, w, h, kEntryExtension);
  return (fs::path(folder_) / name).string();
}

SurfaceHandle RasterDiskCache::find(const std::string& svg, int w, int h) const {
  if (folder_.empty() || w <= 0 || h <= 0) return nullptr;
  FileDescriptor file{::open(entryPath(svg, w, h).c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return nullptr;
  EntryHeader header;
  if (!readAll(file.fd, &header, sizeof header)) return nullptr;
  // Checked before anything is sized from the header. The 16384 limit on each side keeps the
  // pixels to 1 GiB at most.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
      header.askedW != static_cast<std::uint32_t>(w) ||
      header.askedH != static_cast<std::uint32_t>(h) || header.textLength != svg.size() ||
      !keptFormat(header.format) || header.w == 0 || header.h == 0 || header.w > 16384 ||
      header.h > 16384)
    return nullptr;
  struct stat st;
  const std::uint64_t size =
      sizeof header + std::uint64_t{header.textLength} + std::uint64_t{header.w} * header.h * 4;
  // The length must match exactly: a 100-byte text with 8 x 8 pixels needs 40 + 100 + 256 = 396
  // bytes. A cut file is dropped here, before memory is taken for its pixels.
  if (::fstat(file.fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != size) return nullptr;
  std::string text(header.textLength, '\0');
  if (!readAll(file.fd, text.data(), text.size()) || text != svg) return nullptr;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(header.w), static_cast<int>(header.h), 32, header.format));
  if (!surface) return nullptr;
  auto* pixels = static_cast<char*>(surface->pixels);
  const std::size_t row = std::size_t{header.w} * 4;
  for (int y = 0; y < surface->h; ++y)
    if (!readAll(file.fd, pixels + std::size_t(y) * surface->pitch, row)) return nullptr;
  // Comes last because it covers the pixels too; it catches damage that leaves the length and text
  // unchanged.
  if (checksumOf(header, text, surface.get()) != header.checksum) return nullptr;
  return surface;
}

void RasterDiskCache::store(const std::string& svg, int w, int h, SDL_Surface* surface, Log& log) {
  if (folder_.empty() || unwritable_ || !surface || !keptFormat(surface->format->format) ||
      svg.size() > 0xffffffffu)
    return;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return cannotWrite(error.message(), log);
  // exchange() lets just the first caller through, even with several threads storing. The folder
  // can therefore grow past kMaxEntries during a run, until another cache object trims it.
  if (!trimmed_.exchange(true)) trim();

  EntryHeader header;
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.askedW = static_cast<std::uint32_t>(w);
  header.askedH = static_cast<std::uint32_t>(h);
  header.format = surface->format->format;
  header.w = static_cast<std::uint32_t>(surface->w);
  header.h = static_cast<std::uint32_t>(surface->h);
  header.textLength = static_cast<std::uint32_t>(svg.size());
  // The lock spans both the checksum and the write, since both read the pixels.
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  header.checksum = checksumOf(header, svg, surface);

  // A name no other process or thread uses: the process id and a counter.
  static std::atomic<unsigned> counter{0};
  const std::string target = entryPath(svg, w, h);
  // The name ends in ".part", so trim() sees a temporary file and does not count it as an entry.
  const std::string temporary = target + "." + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++) + kTemporaryExtension;
  int failure = writeEntry(temporary, header, svg, surface);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // No fsync: an entry the system lost in a crash reads back cut or with a wrong checksum,
  // and is rasterised and written again.
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure == 0) return;
  ::unlink(temporary.c_str());
  cannotWrite(std::strerror(failure), log);
}

void RasterDiskCache::cannotWrite(const std::string& why, Log& log) {
  // The first failure sets the flag and is logged; store() then returns early, while find() still
  // reads what is there.
  if (unwritable_.exchange(true)) return;
  log.error("pictures cache " + folder_ + " cannot be written (" + why +
            "): rasterised pictures are not kept");
}

void RasterDiskCache::trim() {
  struct Entry {
    fs::path path;
    fs::file_time_type written;
  };
  std::vector<Entry> entries;
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  // The error-code overloads keep a folder that cannot be listed from throwing: the loop ends and
  // trimming goes on with what was gathered.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code ignored;
    const auto written = fs::last_write_time(path, ignored);
    // The file may have vanished meanwhile, for instance removed by another process.
    if (ignored) continue;
    // A younger temporary file is left alone, as another process may still be writing it.
    if (path.extension() == kTemporaryExtension && now - written > kStaleTemporary)
      fs::remove(path, ignored);
    else if (path.extension() == kEntryExtension)
      entries.push_back({path, written});
  }
  if (entries.size() <= static_cast<std::size_t>(kMaxEntries)) return;
  // The oldest go, down to three quarters of the limit, so that trimming is rare.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.written < b.written; });
  // With 1001 entries, 1001 - 750 = 251 are removed and 750 stay. Age is the time of writing;
  // find() does not renew it.
  const std::size_t remove = entries.size() - kMaxEntries * 3 / 4;
  for (std::size_t i = 0; i < remove; ++i) {
    std::error_code ignored;
    fs::remove(entries[i].path, ignored);
  }
}
