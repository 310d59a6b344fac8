#pragma once
// A preference store holding `count` test results in slots "0".."count-1" with "lastIndex"
// after them, as the app's own appends leave it, closed cleanly as a normal exit leaves it.

#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

inline void writeStoredResults(const std::string& path, int count) {
  RecordingLog log;
  PreferenceStore store(path, log);
  store.transaction([&] {
    for (int k = 0; k < count; ++k)
      store.setString(std::to_string(k), std::to_string(k % 21) + ",900,05/03/2021 18:42");
    store.setInt("lastIndex", count);
  });
}
