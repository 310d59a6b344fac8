// Renders each picture of the table below from a colour emoji font into a square PNG under
// the assets: assets/pictures/verbs/verb-<name>.png for the verbs' pictures and
// assets/pictures/emoji/emoji-<name>.png for the interface.
//
// usage: render_emoji [FONT] [ASSETS_DIR]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Noto Color Emoji is a bitmap font with one strike, 109 pixels per em (glyphs ~136 x 128).
constexpr int kFontSize = 109;
// The glyph is centred, unscaled, on a transparent square of this side.
constexpr int kPictureSide = 160;

struct Picture {
  const char* folder;  // under pictures/
  const char* stem;
  std::vector<Uint32> codePoints;  // the first one the font provides is drawn
};

const std::vector<Picture> kPictures = {
    {"verbs", "verb-etre", {0x1F9CD}},        // person standing
    {"verbs", "verb-avoir", {0x1F4B0}},       // money bag
    {"verbs", "verb-parler", {0x1F5E3}},      // speaking head
    {"verbs", "verb-aimer", {0x1F495}},       // two hearts
    {"verbs", "verb-habiter", {0x1F3E1}},     // house with garden
    {"verbs", "verb-jouer", {0x26BD}},        // football
    {"verbs", "verb-regarder", {0x1F440}},    // eyes
    {"verbs", "verb-ecouter", {0x1F3A7}},     // headphones
    {"verbs", "verb-travailler", {0x1F4BC}},  // briefcase
    {"verbs", "verb-chanter", {0x1F3A4}},     // microphone
    {"verbs", "verb-danser", {0x1F483}},      // dancer
    {"verbs", "verb-donner", {0x1F381}},      // wrapped gift
    {"verbs", "verb-penser", {0x1F914}},      // thinking face
    {"verbs", "verb-etudier", {0x1F4DD}},     // memo
    {"verbs", "verb-arriver", {0x1F6EC}},     // aeroplane arriving
    {"verbs", "verb-entrer", {0x1F6AA}},      // door
    {"verbs", "verb-rester", {0x1F6CB}},      // couch
    {"verbs", "verb-tomber", {0x1F342}},      // fallen leaf
    {"verbs", "verb-manger", {0x1F37D}},      // fork and knife with plate
    {"verbs", "verb-commencer", {0x1F680}},   // rocket
    {"verbs", "verb-acheter", {0x1F6D2}},     // shopping cart
    {"verbs", "verb-appeler", {0x1F4DE}},     // telephone receiver
    {"verbs", "verb-preferer", {0x1F947}},    // first place medal
    {"verbs", "verb-payer", {0x1F4B3}},       // credit card
    {"verbs", "verb-essayer", {0x1F9EA}},     // test tube
    {"verbs", "verb-envoyer", {0x1F4E8}},     // incoming envelope
    {"verbs", "verb-aller", {0x1F6B6}},       // person walking
    {"verbs", "verb-venir", {0x1F44B}},       // waving hand
    {"verbs", "verb-partir", {0x1F9F3}},      // luggage
    {"verbs", "verb-sortir", {0x1F389}},      // party popper
    {"verbs", "verb-faire", {0x1F6E0}},       // hammer and wrench
    {"verbs", "verb-prendre", {0x1F4F8}},     // camera with flash
    {"verbs", "verb-pouvoir", {0x1F4AA}},     // flexed biceps
    {"verbs", "verb-vouloir", {0x1F64B}},     // person raising hand
    {"verbs", "verb-devoir", {0x1F4CB}},      // clipboard
    {"verbs", "verb-savoir", {0x1F9E0}},      // brain
    {"verbs", "verb-voir", {0x1F453}},        // glasses
    {"verbs", "verb-dire", {0x1F4AC}},        // speech balloon
    {"verbs", "verb-mettre", {0x1F9E5}},      // coat
    {"verbs", "verb-dormir", {0x1F6CF}},      // bed
    {"verbs", "verb-finir", {0x1F3C1}},       // chequered flag
    {"verbs", "verb-choisir", {0x1F5F3}},     // ballot box
    {"verbs", "verb-lire", {0x1F4F0}},        // newspaper
    {"verbs", "verb-ecrire", {0x270D}},       // writing hand
    {"verbs", "verb-boire", {0x2615}},        // hot beverage
    {"verbs", "verb-connaitre", {0x1F91D}},   // handshake
    {"verbs", "verb-croire", {0x1F64F}},      // folded hands
    {"verbs", "verb-recevoir", {0x1F4EC}},    // mailbox with raised flag
    {"verbs", "verb-vivre", {0x1F331}},       // seedling
    {"verbs", "verb-ouvrir", {0x1F513}},      // open lock
    {"verbs", "verb-attendre", {0x23F3}},     // hourglass
    {"emoji", "emoji-book", {0x1F4D6}},
    {"emoji", "emoji-target", {0x1F3AF}},
    {"emoji", "emoji-stopwatch", {0x23F1}},
    {"emoji", "emoji-chart", {0x1F4CA}},
    {"emoji", "emoji-home", {0x1F3E0}},
    {"emoji", "emoji-grade-0", {0x1F3C6}},  // trophy
    {"emoji", "emoji-grade-1", {0x1F31F}},  // glowing star
    {"emoji", "emoji-grade-2", {0x1F44D}},  // thumbs up
    {"emoji", "emoji-grade-3", {0x1F642}},  // slightly smiling face
    {"emoji", "emoji-grade-4", {0x1F4DA}},  // books
    {"emoji", "emoji-heart", {0x2764}},
    {"emoji", "emoji-heart-grey", {0x1FA76, 0x1F90D}},  // grey heart, else white heart
};

bool render(TTF_Font* font, const Picture& picture, const std::string& assets) {
  Uint32 chosen = 0;
  for (Uint32 cp : picture.codePoints) {
    if (TTF_GlyphIsProvided32(font, cp)) {
      chosen = cp;
      break;
    }
  }
  if (!chosen) {
    std::fprintf(stderr, "%s: the font has none of its emoji\n", picture.stem);
    return false;
  }
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, chosen, white);
  if (!glyph) {
    std::fprintf(stderr, "%s: %s\n", picture.stem, TTF_GetError());
    return false;
  }
  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, kPictureSide, kPictureSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
  SDL_Rect target{(kPictureSide - glyph->w) / 2, (kPictureSide - glyph->h) / 2, glyph->w, glyph->h};
  SDL_BlitSurface(glyph, nullptr, canvas, &target);
  std::string path = assets + "/pictures/" + picture.folder + "/" + picture.stem + ".png";
  bool saved = IMG_SavePNG(canvas, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(canvas);
  SDL_FreeSurface(glyph);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fontPath = argc > 1 ? argv[1] : kDefaultFont;
  std::string assets = argc > 2 ? argv[2] : RENDER_EMOJI_ASSETS;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), kFontSize);
  if (!font) {
    std::fprintf(stderr, "%s: %s\n", fontPath.c_str(), TTF_GetError());
    return 1;
  }
  int failures = 0;
  for (const Picture& picture : kPictures) failures += render(font, picture, assets) ? 0 : 1;
  TTF_CloseFont(font);
  TTF_Quit();
  std::printf("%zu pictures, %d failed\n", kPictures.size(), failures);
  return failures == 0 ? 0 : 1;
}
