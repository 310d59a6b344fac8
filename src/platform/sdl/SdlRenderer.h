#pragma once
// Draws a screen's object tree onto an SDL renderer (a window's or a software one over a
// surface). Depth first, parent before children, earlier siblings below later ones; hidden
// subtrees are skipped. Per object: its Image, then its Text; the focused input field's caret
// goes over the field and everything inside it; the control a finger is held on gets a shade of
// ink over it and everything inside it, in its own shape. Running motion (platform/Motion) is
// drawn over the final state the tree holds: a fading screen, a panel fading in as its card
// rises, a verdict popping, a heart breaking. Drawing never changes the tree.
//
// A frame in which nothing was changed (same revision of the runtime, same output size) is not
// drawn again: draw() returns false and the caller presents nothing.
//
// Threads: a renderer draws only on the thread that made its SDL_Renderer, the UI thread for the
// window's; as drawing only reads the tree, a software one may be made and draw on a thread of
// its own while the UI thread leaves the runtime alone (the early frame).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/LayoutLoader.h"
#include "platform/Text.h"
#include "platform/sdl/CardCache.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/TextCache.h"

class AssetCatalog;
class Image;
class InputField;
class Motion;
class Log;
class Object;
class Runtime;
class Text;

class SdlRenderer {
 public:
  // `renderer` must outlive this object; so must `assets` and `log`.
  SdlRenderer(SDL_Renderer* renderer, const AssetCatalog& assets, Log& log);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Lays the runtime's current screen out and draws it, unless nothing changed since the last
  // draw. True when it drew (the caller then presents). The old screen's last picture is kept
  // for one screen change, so a new screen cross-fades over it; without render targets (and
  // not on a software renderer) it fades in from the background.
  bool draw(Runtime& runtime);
  // The same for a forest laid out by the caller, whose changes `revision` counts.
  bool drawIfChanged(const ObjectForest& roots, std::uint64_t revision, const InputField* focused,
                     const Object* pressed = nullptr, const Motion* motion = nullptr);
  // Draws an already laid-out forest now, whatever changed; `focused` gets a caret, `pressed`
  // the pressed shade, and `motion` what is moving.
  void drawForest(const ObjectForest& roots, const InputField* focused,
                  const Object* pressed = nullptr, const Motion* motion = nullptr);
  // The next draw() draws even when nothing changed (a window was uncovered, say).
  void invalidate() {
    valid_ = false;
    hasPrevious_ = false;  // the kept pictures may be lost with the render targets
  }

  // Whether cards are drawn once at their size and tint and labels tinted once, and kept (the
  // default), or cards' slices stretched and labels tinted in every frame as they are drawn:
  // the same picture, for comparing the two.
  void setKeeping(bool keep) { keeping_ = keep; }
  // Whether frames go through a picture of their own even on a software renderer, as on a
  // window's: the same picture, for comparing the two.
  void setFramed(bool framed) { framed_ = framed; }

  std::uint64_t drawCount() const { return drawSerial_; }
  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }
  CardCache& cards() { return cards_; }

 private:
  void drawObject(const Object& o, const InputField* focused);
  void drawImage(const Object& o, const Image& image, const SDL_Rect& box, const SDL_Rect& clip);
  // `image`'s shape (picture, slices, corners and fill) painted in `c` instead of its colour.
  void drawShape(const Object& o, const Image& image, Color c, const SDL_Rect& box,
                 const SDL_Rect& clip);
  void drawPressedShade(const Object& o, const SDL_Rect& box, const SDL_Rect& clip);
  void drawText(const Object& o, const Text& text, const SDL_Rect& box);
  void drawCaret(const InputField& field, const SDL_Rect& fieldClip);
  // Where the caret of a field with a label goes, before any sliding of the text.
  SDL_Rect caretRect(const InputField& field);
  int caretScroll(const InputField& field);
  // A nine-slice card of `picture` in colour `c` (before motion's fading) drawn from the kept
  // ones, kept first from `source()` (the picture in thirds) when it is new; false when cards
  // cannot be kept here, and the caller draws the slices.
  template <class Source>
  bool drawCard(std::string_view picture, const Color& c, const SDL_Rect& box, int corner,
                const Source& source);
  void drawNineSlice(const PictureTexture& t, const SDL_Rect& box, int corner);
  // What `text` asks for; its text is a view into shownTexts_, valid until the next frame.
  TextRequest requestFor(const Object& o, const Text& text, const SDL_Rect& box);
  // A label's text as shown, worked out again only when its text changes: a frame copies no
  // label's text.
  std::string_view shownText(const Object& o, const Text& text);
  struct ShownLabel {
    std::string stored;  // the label's own text
    bool asTyped = false;
    Text::Language language = Text::Language::French;
    std::string shown;
    std::uint64_t lastDraw = 0;
  };
  std::unordered_map<const Text*, ShownLabel> shownTexts_;
  void setClip(const SDL_Rect& clip);

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  CardCache cards_;
  bool keeping_ = true;
  std::uint64_t drawSerial_ = 0;
  bool valid_ = false;
  std::uint64_t drawnRevision_ = 0;
  int drawnW_ = 0, drawnH_ = 0;
  SDL_Rect output_{0, 0, 0, 0};
  const InputField* focused_ = nullptr;  // during a draw
  const Object* pressed_ = nullptr;      // during a draw
  const Motion* motion_ = nullptr;       // during a draw
  // A software renderer's output keeps its pixels from frame to frame: frames are drawn
  // straight into it, and when a new screen comes the old one's last picture is read back from
  // it once (copying every frame out of a picture of its own cost a full-screen copy a frame).
  // Other renderers' outputs are lost between frames: frames are drawn into a picture of their
  // own, kept for one screen change.
  bool outputKeepsPixels_ = false;
  bool framed_ = false;
  void drawIntoOutput(Runtime& runtime, bool newScreen, int w, int h);
  void drawThroughFrame(Runtime& runtime, bool newScreen, int w, int h);
  bool keepOutputAsPrevious(int w, int h);
  // The picture the frames are drawn into, and the last one of the screen before it.
  bool prepareFrames(int w, int h);
  TextureHandle frame_, previous_;
  int frameW_ = 0, frameH_ = 0;
  bool hasPrevious_ = false;
  std::uint64_t drawnScreen_ = 0;
  SDL_Texture* fadeFrom_ = nullptr;  // during a draw: what a new screen fades in over
  // What the motion of the object being drawn and of its ancestors does to it.
  float alpha_ = 1;  // every colour's alpha is multiplied by it
  int dy_ = 0;       // pixels down
  struct OwnMotion {
    float scale = 1;  // about the centre of the object's box
    int dx = 0;
    SDL_Point centre{0, 0};
  } own_;
  // `r` as the motion of the object being drawn moves and scales it.
  SDL_Rect moved(SDL_Rect r) const;
  OwnMotion ownMotion(const Object& o, const SDL_Rect& box) const;
};
