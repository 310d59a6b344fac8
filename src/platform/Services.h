#pragma once
// The platform services a controller may call, each an interface with its real implementation
// (in the front end or here) and a test double.

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "platform/SoundPlayer.h"
#include "platform/Speech.h"
