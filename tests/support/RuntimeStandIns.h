#pragma once
// Every service a runtime runs on, as test doubles, for a test that builds a Runtime by hand
// instead of through App: a recording log, scripted draws, a fixed clock, recorders for sounds,
// web addresses and display settings, a 1080 x 1920 desktop, and a store in a folder of its own.

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "support/ScratchFolder.h"

struct RuntimeStandIns {
  RuntimeServices services() {
    return {random, clock, log, sound, browser, device, display, store};
  }

  // First in, last out: the folder outlives the store that keeps its file there.
  ScratchFolder storeFolder{"runtime-store"};
  RecordingLog log;
  ScriptedRandom random;
  FixedClock clock{LocalTime{2021, 3, 5, 18, 42, 0}};
  RecordingSoundPlayer sound;
  RecordingBrowser browser;
  FixedDevice device{"Desktop", 1080, 1920};
  RecordingDisplay display;
  PreferenceStore store{(storeFolder.path / "prefs.db").string(), log};
};
