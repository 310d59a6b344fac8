#pragma once
// What the reference screens' tests share: the app over the bundled bank or a small one, the
// three groups' titles and banner colours, and the rows a screen has put in its list.

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "support/TestApp.h"

inline const std::string kBundledBank = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";
// Interleaves the groups and leaves one empty.
inline const std::string kInterleavedBank =
    std::string(TEMPORA_SOURCE_DIR) + "/tests/reference/fixtures/interleaved-bank.yaml";

// By group: auxiliaries, verbs in -er, the others.
inline const Color kLight[] = {{0.75686276f, 0.8745098f, 0.8666667f, 1},
                               {0.8862745f, 0.94509804f, 0.9647059f, 1},
                               {0.96862745f, 0.8039216f, 0.7490196f, 1}};
inline const Color kDark[] = {{0.12156863f, 0.47843137f, 0.43529412f, 1},
                              {0.18431373f, 0.45490196f, 0.52156863f, 1},
                              {0.72156863f, 0.2745098f, 0.10980392f, 1}};
inline const char* const kTitles[] = {"Verbes auxiliaires", "Verbes en <i>-er</i>",
                                      "Autres verbes"};

struct ReferenceFixture {
  explicit ReferenceFixture(const std::string& bank = kBundledBank) : app(bank) {}

  // The `Row` component of each child of the open `Screen`'s list (its field `parent`), in order.
  template <class Screen, class Row>
  std::vector<Row*> rows(Object* Screen::*parent) {
    std::vector<Row*> out;
    for (auto& child : (app.controller<Screen>().*parent)->children())
      out.push_back(child->template get<Row>());
    return out;
  }

  TestApp app;
};
