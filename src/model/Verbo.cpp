#include "model/Verbo.h"

const std::vector<Conjugacion>& Verbo::tenses() const {
  static const std::vector<Conjugacion> kNone;
  return tiempos ? *tiempos : kNone;
}
