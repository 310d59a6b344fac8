#include "results/ResultadosCeldaScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Text.h"

void ResultadosCeldaScript::describe(Binder<ResultadosCeldaScript>& b) {
  b.field("tiempo", &ResultadosCeldaScript::tiempo)
      .field("fecha", &ResultadosCeldaScript::fecha)
      .field("aciertos", &ResultadosCeldaScript::aciertos)
      .field("barra", &ResultadosCeldaScript::barra);
}

TEMPORA_COMPONENT(ResultadosCeldaScript)
