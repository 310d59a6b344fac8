/*
 * Binds the list, grid and mask components to their layout fields, and teaches the binder to read
 * a Padding. The components only hold settings; LayoutEngine reads them when it places children.
 */
#include "platform/LayoutGroup.h"

#include "platform/Binder.h"

// Must come before the describe() functions, which bind Padding fields and so need this
// specialization already declared.
template <>
struct FieldCodec<Padding> {
  static void load(Padding& f, const YamlItem& n, LoadContext& ctx) {
    // A single number sets every side: 8 gives {8, 8, 8, 8}.
    if (n.isScalar()) {
      float all = 0;
      FieldCodec<float>::load(all, n, ctx);
      f = {all, all, all, all};
      return;
    }
    // The reads below index four children directly, so any other count has to be stopped here.
    if (!n.isSequence() || n.children.size() != 4)
      ctx.fail(n, "expected [left, top, right, bottom]");
    FieldCodec<float>::load(f.left, n.children[0], ctx);
    FieldCodec<float>::load(f.top, n.children[1], ctx);
    FieldCodec<float>::load(f.right, n.children[2], ctx);
    FieldCodec<float>::load(f.bottom, n.children[3], ctx);
  }
  // A Padding holds only numbers, so a clone has no object pointers to redirect and there are no
  // targets to report.
  static void remap(Padding&, const CloneMap&) {}
  static void targets(const Padding&, std::vector<Object*>&) {}
};

void VerticalLayout::describe(Binder<VerticalLayout>& b) {
  b.field("spacing", &VerticalLayout::spacing, kOptional)
      .field("padding", &VerticalLayout::padding, kOptional)
      .field("controlWidth", &VerticalLayout::controlWidth, kOptional)
      .field("fitHeight", &VerticalLayout::fitHeight, kOptional)
      .field("capBySize", &VerticalLayout::capBySize, kOptional)
      .field("columns", &VerticalLayout::columns, kOptional)
      .field("columnMinWidth", &VerticalLayout::columnMinWidth, kOptional)
      .field("fillParent", &VerticalLayout::fillParent, kOptional);
}

void GridLayout::describe(Binder<GridLayout>& b) {
  b.field("cell", &GridLayout::cell, kOptional)
      .field("spacing", &GridLayout::spacing, kOptional)
      .field("padding", &GridLayout::padding, kOptional)
      .field("columns", &GridLayout::columns, kOptional)
      .field("fitHeight", &GridLayout::fitHeight, kOptional);
}

// No fields: LayoutEngine clips the children to the object's rect merely because a Mask is
// present.
void Mask::describe(Binder<Mask>&) {}

TEMPORA_COMPONENT(VerticalLayout)
TEMPORA_COMPONENT(GridLayout)
TEMPORA_COMPONENT(Mask)
