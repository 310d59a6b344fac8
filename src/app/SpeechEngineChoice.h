#pragma once
// The speech engine this build carries: eSpeak NG on desktop, none where it was left out (the
// web build, which speaks with the browser's voice).

#include <memory>

class Log;
class SpeechEngine;

// Null when the build has no engine (the app then runs with speech off).
std::unique_ptr<SpeechEngine> makeSpeechEngine(Log& log);
