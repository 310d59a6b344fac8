#pragma once
// The app's one setting: the publisher's web address, opened from the credits panel.

#include <string>

struct PublisherSettings {
  std::string url;
};
