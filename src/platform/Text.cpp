#include "platform/Text.h"

#include "platform/Binder.h"

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markUiChanged();
}

void Text::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  markUiChanged();
}

void Text::describe(Binder<Text>& b) {
  b.field("text", &Text::text_)
      .field("color", &Text::color_)
      .field("size", &Text::size_)
      .field("minSize", &Text::minSize_)
      .field("bold", &Text::bold_)
      .field("italic", &Text::italic_)
      .choice("align", &Text::align_,
              {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
      .choice("valign", &Text::valign_,
              {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}})
      .field("wrap", &Text::wrap_)
      .field("raycast", &Text::raycast_);
}

TEMPORA_COMPONENT(Text)
