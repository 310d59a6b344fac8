#include "app/WindowMode.h"

#include <iostream>

int runWindowApp(AppContext&, const AppOptions&) {
  std::cerr << "tempora: the window is not ready yet; use --drive\n";
  return 2;
}
