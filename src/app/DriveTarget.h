#pragma once
// Finds the object a drive-mode TARGET names on the current screen:
//   field, field[i]        a field of the screen's controller (a component on a top-level object)
//   X.field, X.field[i]    a field of a component on object X
//   X/i                    child i of X
//   @handler, @handler(7)  the first shown control bound to that handler (that argument)
//   "Text"                 the first shown button or toggle whose first label reads Text
//   #Canvas/Panel/Name     an object by its path of names

#include <string>
#include <string_view>

class Object;
class Runtime;

// The object, or null with `error` saying why.
Object* resolveDriveTarget(Runtime& runtime, std::string_view target, std::string& error);
