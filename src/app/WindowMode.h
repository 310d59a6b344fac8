#pragma once
// The app in its window, on the SDL front end.

#include "app/AppContext.h"
#include "app/AppOptions.h"

int runWindowApp(AppContext& context, const AppOptions& options);
