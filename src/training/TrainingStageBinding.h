/*
 * Lets a stage's describe() register, in one call, the fields and handlers it inherits from
 * TrainingStage. describeTrainingStage works out the shared base from the stage's own Pregunta
 * alias, then passes pointers to that base's members through bindField and bindHandler, which turn
 * them into pointers to members of the stage before they reach the binder. Nothing here holds
 * state: the binder passed in collects every entry.
 */
#pragma once
// The binding table entries every training stage shares: its layout fields and its handlers.
// A stage's describe() calls describeTrainingStage(b) and then adds its own fields.

#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "training/PlacehoderNumberScript.h"
#include "training/TrainingStage.h"

namespace training {

// The members live in the shared base; the binder takes them as members of the stage itself.
template <class D, class S, class F>
void bindField(Binder<D>& b, const char* name, F S::*member,
               Presence presence = Presence::Required) {
  // The cast from base member to derived member compiles only while D derives from S
  // unambiguously, accessibly and not virtually.
  b.field(name, static_cast<F D::*>(member), presence);
}
// S and A... are deduced from the member pointer, so paintNewTarget gives A = float and continuar
// an empty pack. Only non-const handlers returning void match; CapitalizeSentences, const and
// returning a string, would not.
template <class D, class S, class... A>
void bindHandler(Binder<D>& b, const char* name, void (S::*handler)(A...)) {
  b.handler(name, static_cast<void (D::*)(A...)>(handler));
}

}  // namespace training

// D needs a public Pregunta alias, which it inherits from TrainingStage. For EtapePlatScript it is
// EtapePlatPregunta, so S becomes TrainingStage<EtapePlatPregunta>, the very base whose members
// are bound below.
template <class D>
void describeTrainingStage(Binder<D>& b) {
  using S = TrainingStage<typename D::Pregunta>;
  using training::bindField;
  using training::bindHandler;
  // The quoted name is plain text the compiler does not compare with the member, so renaming one
  // leaves the other as it was. Entries without a presence argument are Required.
  bindField(b, "verbos", &S::verbos);
  bindField(b, "vidas", &S::vidas);
  bindField(b, "botones", &S::botones);
  bindField(b, "prefab", &S::prefab);
  bindField(b, "parentPrefab", &S::parentPrefab);
  bindField(b, "btnCOntinuar", &S::btnCOntinuar);
  bindField(b, "btn1", &S::btn1);
  bindField(b, "btn2", &S::btn2);
  bindField(b, "btn3", &S::btn3);
  bindField(b, "exitoScreen", &S::exitoScreen);
  bindField(b, "parentPrefabExito", &S::parentPrefabExito);
  bindField(b, "aviso", &S::aviso);
  bindField(b, "verbo", &S::verbo);
  bindField(b, "suj1", &S::suj1);
  bindField(b, "suj2", &S::suj2);
  bindField(b, "suj3", &S::suj3);
  bindField(b, "textRespuesta", &S::textRespuesta);
  bindField(b, "tituloAcierto", &S::tituloAcierto);
  bindField(b, "subTituloAcierto", &S::subTituloAcierto);
  bindField(b, "corazonRojon", &S::corazonRojon);
  bindField(b, "corazonGris", &S::corazonGris);
  bindField(b, "acierto", &S::acierto);
  bindField(b, "fallo", &S::fallo);
  bindField(b, "BtnNormal", &S::BtnNormal);
  bindField(b, "BtnBlanco", &S::BtnBlanco);
  bindField(b, "spriteFlecha", &S::spriteFlecha);
  bindField(b, "spriteAciertoGrande", &S::spriteAciertoGrande);
  bindField(b, "spriteFalloGrande", &S::spriteFalloGrande);
  bindField(b, "aciertoAudio", &S::aciertoAudio);
  bindField(b, "falloAudio", &S::falloAudio);
  // Set by the stage, listed so that drive mode can reach the markers: indices[2].aciertoFallo.
  bindField(b, "indices", &S::indices, kOptional);
  bindField(b, "botonesAviso", &S::botonesAviso);
  bindField(b, "aciertoFalloTextAviso", &S::aciertoFalloTextAviso);
  bindField(b, "numPregunta", &S::numPregunta);
  bindField(b, "conjugacionAviso", &S::conjugacionAviso);
  bindField(b, "avisoSalir", &S::avisoSalir);
  bindField(b, "respuestaCompleta", &S::respuestaCompleta);
  bindField(b, "verboTiempoRespuesta", &S::verboTiempoRespuesta);
  bindField(b, "puntaje", &S::puntaje);
  bindField(b, "errorAviso", &S::errorAviso);
  bindField(b, "errorAvisoEs", &S::errorAvisoEs);
  bindField(b, "glosa", &S::glosa);
  bindField(b, "btnRehacerErrores", &S::btnRehacerErrores);
  bindField(b, "avisoRehacerErrores", &S::avisoRehacerErrores);
  // The pointer starts as nullptr and this entry is optional, so code using the toggle must allow
  // for null.
  bindField(b, "vozRespuestas", &S::vozRespuestas, kOptional);

  // Handlers that take an argument need no special entry, since bindHandler carries the parameter
  // types into the cast.
  bindHandler(b, "paintNewTarget", &S::paintNewTarget);
  bindHandler(b, "correctoptionPush", &S::correctoptionPush);
  bindHandler(b, "continuar", &S::continuar);
  bindHandler(b, "showPregunta", &S::showPregunta);
  bindHandler(b, "closeAviso", &S::closeAviso);
  bindHandler(b, "showAvisoSalir", &S::showAvisoSalir);
  bindHandler(b, "goHome", &S::goHome);
  bindHandler(b, "goToRehacer", &S::goToRehacer);
  bindHandler(b, "verRehacerErrores", &S::verRehacerErrores);
  bindHandler(b, "rehacerErrores", &S::rehacerErrores);
  bindHandler(b, "cambiarVozRespuestas", &S::cambiarVozRespuestas);
}
