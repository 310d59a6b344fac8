#pragma once
// The browser page's side of the host (see platform/sdl/Host.h): the app as the page's own
// script sees it.

class Runtime;

namespace webhost {

// The runtime the page's turns drive; null before the window opened.
Runtime* runningRuntime();

}  // namespace webhost
