#pragma once
// The app in its window, on the SDL front end. The window keeps the context for as long as it
// runs, which in a browser page is past the return of this call. A bank still being read is
// waited for once the window's renderer has started, before anything is shown.

#include <memory>

#include "app/AppContext.h"
#include "app/AppOptions.h"

int runWindowApp(std::unique_ptr<AppContext> context, const AppOptions& options);
