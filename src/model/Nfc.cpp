#include "model/Nfc.h"

#include "platform/Composition.h"

std::string ToNfc(std::string_view text) {
  return composeNfc(text);
}
