#include "platform/Text.h"

#include "platform/Binder.h"

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  object().markChanged();
}

void Text::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  object().markChanged();
}

void Text::describe(Binder<Text>& b) {
  b.field("text", &Text::text_, kOptional)
      .field("color", &Text::color_, kOptional)
      .field("size", &Text::size_, kOptional)
      .field("minSize", &Text::minSize_, kOptional)
      .field("bold", &Text::bold_, kOptional)
      .field("italic", &Text::italic_, kOptional)
      .field("phonetic", &Text::phonetic_, kOptional)
      .choice("align", &Text::align_,
              {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}},
              kOptional)
      .choice("valign", &Text::valign_,
              {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
              kOptional)
      .field("wrap", &Text::wrap_, kOptional)
      .field("raycast", &Text::raycast_, kOptional)
      .choice("language", &Text::language_, {{"fr", Language::French}, {"es", Language::Spanish}},
              kOptional);
}

TEMPORA_COMPONENT(Text)
