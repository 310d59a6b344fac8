// Renders each picture of the table below from a colour emoji font into a square PNG under
// the assets: assets/pictures/verbs/verb-<name>.png for the verbs' pictures and
// assets/pictures/emoji/emoji-<name>.png for the interface.
//
// A picture already on disk is kept as it is, so adding a verb writes only its own picture and
// the committed ones never change; --all renders every picture again (for a new font).
//
// usage: render_emoji [--all] [FONT] [ASSETS_DIR]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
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
    {"verbs", "verb-etre", {0x1F9CD}},               // person standing
    {"verbs", "verb-avoir", {0x1F4B0}},              // money bag
    {"verbs", "verb-parler", {0x1F5E3}},             // speaking head
    {"verbs", "verb-aimer", {0x1F495}},              // two hearts
    {"verbs", "verb-habiter", {0x1F3E1}},            // house with garden
    {"verbs", "verb-jouer", {0x26BD}},               // football
    {"verbs", "verb-regarder", {0x1F440}},           // eyes
    {"verbs", "verb-ecouter", {0x1F3A7}},            // headphones
    {"verbs", "verb-travailler", {0x1F4BC}},         // briefcase
    {"verbs", "verb-chanter", {0x1F3A4}},            // microphone
    {"verbs", "verb-danser", {0x1F483}},             // dancer
    {"verbs", "verb-donner", {0x1F381}},             // wrapped gift
    {"verbs", "verb-penser", {0x1F914}},             // thinking face
    {"verbs", "verb-etudier", {0x1F4DD}},            // memo
    {"verbs", "verb-arriver", {0x1F6EC}},            // aeroplane arriving
    {"verbs", "verb-entrer", {0x1F6AA}},             // door
    {"verbs", "verb-rester", {0x1F6CB}},             // couch
    {"verbs", "verb-tomber", {0x1F342}},             // fallen leaf
    {"verbs", "verb-manger", {0x1F37D}},             // fork and knife with plate
    {"verbs", "verb-commencer", {0x1F680}},          // rocket
    {"verbs", "verb-acheter", {0x1F6D2}},            // shopping cart
    {"verbs", "verb-appeler", {0x1F4DE}},            // telephone receiver
    {"verbs", "verb-preferer", {0x1F947}},           // first place medal
    {"verbs", "verb-payer", {0x1F4B3}},              // credit card
    {"verbs", "verb-essayer", {0x1F9EA}},            // test tube
    {"verbs", "verb-envoyer", {0x1F4E8}},            // incoming envelope
    {"verbs", "verb-aller", {0x1F6B6}},              // person walking
    {"verbs", "verb-venir", {0x1F44B}},              // waving hand
    {"verbs", "verb-partir", {0x1F9F3}},             // luggage
    {"verbs", "verb-sortir", {0x1F389}},             // party popper
    {"verbs", "verb-faire", {0x1F6E0}},              // hammer and wrench
    {"verbs", "verb-prendre", {0x1F4F8}},            // camera with flash
    {"verbs", "verb-pouvoir", {0x1F4AA}},            // flexed biceps
    {"verbs", "verb-vouloir", {0x1F64B}},            // person raising hand
    {"verbs", "verb-devoir", {0x1F4CB}},             // clipboard
    {"verbs", "verb-savoir", {0x1F9E0}},             // brain
    {"verbs", "verb-voir", {0x1F453}},               // glasses
    {"verbs", "verb-dire", {0x1F4AC}},               // speech balloon
    {"verbs", "verb-mettre", {0x1F9E5}},             // coat
    {"verbs", "verb-dormir", {0x1F6CF}},             // bed
    {"verbs", "verb-finir", {0x1F3C1}},              // chequered flag
    {"verbs", "verb-choisir", {0x1F5F3}},            // ballot box
    {"verbs", "verb-lire", {0x1F4F0}},               // newspaper
    {"verbs", "verb-ecrire", {0x270D}},              // writing hand
    {"verbs", "verb-boire", {0x2615}},               // hot beverage
    {"verbs", "verb-connaitre", {0x1F91D}},          // handshake
    {"verbs", "verb-croire", {0x1F64F}},             // folded hands
    {"verbs", "verb-recevoir", {0x1F4EC}},           // mailbox with raised flag
    {"verbs", "verb-vivre", {0x1F331}},              // seedling
    {"verbs", "verb-ouvrir", {0x1F513}},             // open lock
    {"verbs", "verb-attendre", {0x23F3}},            // hourglass
    {"verbs", "verb-trouver", {0x1F48E}},            // gem stone
    {"verbs", "verb-passer", {0x1F6B8}},             // children crossing
    {"verbs", "verb-demander", {0x2753}},            // question mark
    {"verbs", "verb-tenir", {0x1FAF4, 0x1F932}},     // palm up hand, else palms up together
    {"verbs", "verb-sembler", {0x1F3AD}},            // performing arts
    {"verbs", "verb-laisser", {0x1F54A}},            // dove
    {"verbs", "verb-entendre", {0x1F442}},           // ear
    {"verbs", "verb-repondre", {0x1F5E8}},           // left speech bubble
    {"verbs", "verb-rendre", {0x1F504}},             // anticlockwise arrows
    {"verbs", "verb-paraitre", {0x1F304}},           // sunrise over mountains
    {"verbs", "verb-sentir", {0x1F443}},             // nose
    {"verbs", "verb-chercher", {0x1F50D}},           // magnifying glass
    {"verbs", "verb-comprendre", {0x1F4A1}},         // light bulb
    {"verbs", "verb-porter", {0x1F392}},             // backpack
    {"verbs", "verb-devenir", {0x1F98B}},            // butterfly
    {"verbs", "verb-revenir", {0x1F519}},            // back arrow
    {"verbs", "verb-reprendre", {0x1F501}},          // repeat
    {"verbs", "verb-suivre", {0x1F463}},             // footprints
    {"verbs", "verb-montrer", {0x1F449}},            // index pointing right
    {"verbs", "verb-perdre", {0x1F9ED}},             // compass
    {"verbs", "verb-mourir", {0x1F940}},             // wilted flower
    {"verbs", "verb-servir", {0x1F6CE}},             // bellhop bell
    {"verbs", "verb-changer", {0x1F500}},            // shuffle
    {"verbs", "verb-apprendre", {0x1F393}},          // graduation cap
    {"verbs", "verb-permettre", {0x2705}},           // check mark button
    {"verbs", "verb-tourner", {0x1F300}},            // cyclone
    {"verbs", "verb-monter", {0x1F9D7}},             // person climbing
    {"verbs", "verb-oublier", {0x1F937}},            // person shrugging
    {"verbs", "verb-lever", {0x1F3CB}},              // person lifting weights
    {"verbs", "verb-arreter", {0x1F6D1}},            // stop sign
    {"verbs", "verb-retrouver", {0x1F917}},          // hugging face
    {"verbs", "verb-continuer", {0x23E9}},           // fast-forward
    {"verbs", "verb-garder", {0x1F512}},             // locked
    {"verbs", "verb-courir", {0x1F3C3}},             // person running
    {"verbs", "verb-marcher", {0x1F97E}},            // hiking boot
    {"verbs", "verb-jeter", {0x1F5D1}},              // wastebasket
    {"verbs", "verb-tirer", {0x1F3F9}},              // bow and arrow
    {"verbs", "verb-vendre", {0x1F3F7}},             // label
    {"verbs", "verb-quitter", {0x1F6EB}},            // aeroplane departure
    {"verbs", "verb-rentrer", {0x1F3D8}},            // houses
    {"verbs", "verb-retourner", {0x1F503}},          // clockwise arrows
    {"verbs", "verb-descendre", {0x1F6DD, 0x2B07}},  // playground slide, else down arrow
    {"verbs", "verb-expliquer", {0x1F5D2}},          // spiral notepad
    {"verbs", "verb-aider", {0x1F6DF, 0x26D1}},      // ring buoy, else rescue helmet
    {"verbs", "verb-plaire", {0x1F60D}},             // heart eyes
    {"verbs", "verb-rire", {0x1F602}},               // tears of joy
    {"verbs", "verb-conduire", {0x1F697}},           // automobile
    {"verbs", "verb-offrir", {0x1F490}},             // bouquet
    {"verbs", "verb-naitre", {0x1F476}},             // baby
    {"verbs", "verb-valoir", {0x1F4B2}},             // dollar sign
    {"verbs", "verb-rencontrer", {0x1F465}},         // busts in silhouette
    {"verbs", "verb-esperer", {0x1F340}},            // four leaf clover
    {"verbs", "verb-reussir", {0x1F3C5}},            // sports medal
    {"verbs", "verb-salir", {0x1F43E}},              // paw prints
    {"verbs", "verb-embrasser", {0x1F48B}},          // kiss mark
    {"verbs", "verb-fermer", {0x1F510}},             // closed lock with key
    {"verbs", "verb-preparer", {0x1F373}},           // cooking
    {"verbs", "verb-utiliser", {0x1F527}},           // wrench
    {"verbs", "verb-visiter", {0x1F3DB}},            // classical building
    {"verbs", "verb-voyager", {0x1F30D}},            // globe
    {"verbs", "verb-nager", {0x1F3CA}},              // swimmer
    {"verbs", "verb-gagner", {0x1F4B5}},             // banknote
    {"verbs", "verb-apporter", {0x1F4E6}},           // package
    {"verbs", "verb-raconter", {0x1F4DC}},           // scroll
    {"verbs", "verb-pleurer", {0x1F622}},            // crying face
    {"verbs", "verb-cuisiner", {0x1F372}},           // pot of food
    {"verbs", "verb-compter", {0x1F522}},            // input numbers
    {"verbs", "verb-decider", {0x2696}},             // balance scale
    {"verbs", "verb-inviter", {0x1F39F}},            // admission tickets
    {"verbs", "verb-laver", {0x1F9FC}},              // soap
    {"verbs", "verb-lancer", {0x1F94F}},             // flying disc
    {"verbs", "verb-nettoyer", {0x1F9F9}},           // broom
    {"verbs", "verb-repeter", {0x1F502}},            // repeat single
    {"verbs", "verb-emmener", {0x1F695}},            // taxi
    {"verbs", "verb-crier", {0x1F4E2}},              // loudspeaker
    {"verbs", "verb-sauter", {0x1F998}},             // kangaroo
    {"verbs", "verb-couvrir", {0x2602}},             // umbrella
    {"verbs", "verb-decouvrir", {0x1F5FA}},          // world map
    {"verbs", "verb-souffrir", {0x1F915}},           // head bandage
    {"verbs", "verb-mentir", {0x1F925}},             // lying face
    {"verbs", "verb-construire", {0x1F3D7}},         // building construction
    {"verbs", "verb-traduire", {0x1F310}},           // globe with meridians
    {"verbs", "verb-peindre", {0x1F3A8}},            // palette
    {"verbs", "verb-craindre", {0x1F628}},           // fearful face
    {"verbs", "verb-battre", {0x1F94A}},             // boxing glove
    {"verbs", "verb-promettre", {0x1F48D}},          // ring
    {"verbs", "verb-eteindre", {0x1F9EF}},           // fire extinguisher
    {"verbs", "verb-cueillir", {0x1F337}},           // tulip
    {"verbs", "verb-obtenir", {0x1F4E5}},            // inbox tray
    {"verbs", "verb-decrire", {0x1F58B}},            // fountain pen
    {"verbs", "verb-sourire", {0x1F60A}},            // smiling eyes
    {"verbs", "verb-reconnaitre", {0x1F575}},        // detective
    {"verbs", "verb-disparaitre", {0x1F4A8}},        // dashing away
    {"verbs", "verb-grandir", {0x1F4CF}},            // ruler
    {"verbs", "verb-remplir", {0x26FD}},             // fuel pump
    {"verbs", "verb-obeir", {0x1F415}},              // dog
    {"verbs", "verb-reflechir", {0x1FA9E}},          // mirror
    {"verbs", "verb-se-lever", {0x1F305}},           // sunrise
    {"verbs", "verb-s-appeler", {0x1F4DB}},          // name badge
    {"verbs", "verb-se-souvenir", {0x1F5BC}},        // framed picture
    {"verbs", "verb-s-asseoir", {0x1FA91}},          // chair
    {"verbs", "verb-se-promener", {0x1F333}},        // deciduous tree
    {"verbs", "verb-se-coucher", {0x1F319}},         // crescent moon
    {"verbs", "verb-se-reveiller", {0x23F0}},        // alarm clock
    {"verbs", "verb-s-habiller", {0x1F455}},         // t-shirt
    {"verbs", "verb-se-depecher", {0x1F3CE}},        // racing car
    {"verbs", "verb-s-amuser", {0x1F3A0}},           // carousel horse
    {"verbs", "verb-se-sentir", {0x1F321}},          // thermometer
    {"verbs", "verb-se-taire", {0x1F910}},           // zipper mouth
    {"verbs", "verb-se-tromper", {0x274C}},          // cross mark
    {"verbs", "verb-s-en-aller", {0x1F6F4}},         // kick scooter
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

std::string pathOf(const Picture& picture, const std::string& assets) {
  return assets + "/pictures/" + picture.folder + "/" + picture.stem + ".png";
}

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
  std::string path = pathOf(picture, assets);
  bool saved = IMG_SavePNG(canvas, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(canvas);
  SDL_FreeSurface(glyph);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool all = !args.empty() && args[0] == "--all";
  if (all) args.erase(args.begin());
  std::string fontPath = args.size() > 0 ? args[0] : kDefaultFont;
  std::string assets = args.size() > 1 ? args[1] : RENDER_EMOJI_ASSETS;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), kFontSize);
  if (!font) {
    std::fprintf(stderr, "%s: %s\n", fontPath.c_str(), TTF_GetError());
    return 1;
  }
  int failures = 0, rendered = 0;
  for (const Picture& picture : kPictures) {
    if (!all && std::filesystem::exists(pathOf(picture, assets))) continue;
    ++rendered;
    failures += render(font, picture, assets) ? 0 : 1;
  }
  TTF_CloseFont(font);
  TTF_Quit();
  std::printf("%d pictures rendered (%zu in all), %d failed\n", rendered, kPictures.size(),
              failures);
  return failures == 0 ? 0 : 1;
}
