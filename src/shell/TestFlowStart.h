#pragma once
// The way into a test, from the home screen or from an empty results screen: the test's game
// state (a test of 20 items) and the verb and tense picker.

class Runtime;

void startTestFlow(Runtime& runtime);
