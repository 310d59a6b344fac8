#pragma once
// A scalar of the light tree read as a number, a flag or a text, exactly as yaml-cpp's
// Node::as<T>() reads it (so a layout means the same whichever reader read it): plain decimal
// numbers and true/false are read here, every other spelling ("0x1F", "yes", ".inf", "1e3")
// by yaml-cpp's own conversion. False when yaml-cpp would refuse the value.

#include <string>

#include "platform/YamlItem.h"

bool yamlValue(const YamlItem& item, int& out);
bool yamlValue(const YamlItem& item, float& out);
bool yamlValue(const YamlItem& item, bool& out);
// A null reads as the text "null"; a list or a map is refused.
bool yamlValue(const YamlItem& item, std::string& out);
