#pragma once
// One row of the results list: the test's duration, when it was marked, its score and a bar
// filled to score / 20 in the duration's colour. The fields are filled in the row template.

#include "platform/Component.h"

class Image;
class Text;

class ResultadosCeldaScript : public ComponentOf<ResultadosCeldaScript> {
 public:
  static constexpr const char* kTypeName = "ResultadosCeldaScript";
  static void describe(Binder<ResultadosCeldaScript>& b);

  Text* tiempo = nullptr;
  Text* fecha = nullptr;
  Text* aciertos = nullptr;
  Image* barra = nullptr;
};
