#pragma once
// What drive mode reads off the screen as a learner sees it: whether an object can be seen and
// tapped without scrolling, which part of it is on screen, and the scrolling a learner would do
// before tapping something out of view.

#include <string>

class Object;
class Runtime;

namespace driveview {

// Scrolls every scrolling view that holds `target`, innermost first, so that its centre sits in
// the view's visible part, clear of the headers and footers drawn over the view's edges where
// it can be; each view's offset is set as a drag would leave it. Views already showing it do not
// move.
void scrollIntoView(Runtime& runtime, Object& target);

// True when `target` is shown, its centre lies inside every clip and the screen, and nothing
// else covers that point: what a learner can see and tap without scrolling.
bool visible(Runtime& runtime, Object& target);

// Whether a tap at the centre of `control` would reach it, once it is scrolled into view if a
// scrolling view hides it: a panel's close button can be reached, the button under its dim not.
bool reachable(Runtime& runtime, Object& control);

// Every shown object of the screen in tree order, as the JSON list of the `tree` command.
std::string tree(Runtime& runtime);

}  // namespace driveview
