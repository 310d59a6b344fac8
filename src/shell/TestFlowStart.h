#pragma once
// The way into a test, from the home screen or from an empty results screen: the test's
// choices in the app's state (a test of 20 items) and the verb and tense picker.

struct AppState;
class Runtime;

void startTestFlow(Runtime& runtime, AppState& state);
