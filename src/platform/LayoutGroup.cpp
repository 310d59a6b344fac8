#include "platform/LayoutGroup.h"

#include "platform/Binder.h"

template <>
struct FieldCodec<Padding> {
  static void load(Padding& f, const YAML::Node& n, LoadContext& ctx) {
    if (n.IsScalar()) {
      float all = 0;
      FieldCodec<float>::load(all, n, ctx);
      f = {all, all, all, all};
      return;
    }
    if (!n.IsSequence() || n.size() != 4) ctx.fail(n, "expected [left, top, right, bottom]");
    FieldCodec<float>::load(f.left, n[0], ctx);
    FieldCodec<float>::load(f.top, n[1], ctx);
    FieldCodec<float>::load(f.right, n[2], ctx);
    FieldCodec<float>::load(f.bottom, n[3], ctx);
  }
  static void remap(Padding&, const CloneMap&) {}
  static void targets(const Padding&, std::vector<Object*>&) {}
};

void VerticalLayout::describe(Binder<VerticalLayout>& b) {
  b.field("spacing", &VerticalLayout::spacing)
      .field("padding", &VerticalLayout::padding)
      .field("controlWidth", &VerticalLayout::controlWidth)
      .field("fitHeight", &VerticalLayout::fitHeight)
      .field("capBySize", &VerticalLayout::capBySize)
      .field("columns", &VerticalLayout::columns)
      .field("columnMinWidth", &VerticalLayout::columnMinWidth);
}

void GridLayout::describe(Binder<GridLayout>& b) {
  b.field("cell", &GridLayout::cell)
      .field("spacing", &GridLayout::spacing)
      .field("padding", &GridLayout::padding)
      .field("columns", &GridLayout::columns)
      .field("fitHeight", &GridLayout::fitHeight);
}

void Mask::describe(Binder<Mask>&) {}

TEMPORA_COMPONENT(VerticalLayout)
TEMPORA_COMPONENT(GridLayout)
TEMPORA_COMPONENT(Mask)
