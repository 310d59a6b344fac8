#pragma once
// Whether the machine has a graphics device for OpenGL to draw on. Without one, Mesa's GL is a
// software rasteriser of its own (llvmpipe): its compiler and shader JIT cost a window 40-60 MB
// and a pool of worker threads woken on every frame, for the same copies of pixels that SDL's
// software renderer makes straight into the window's own buffer.

// False only where the absence can be told cheaply and for sure: a desktop Linux with no device
// under /dev/dri. Everywhere else (phones, browsers, other systems) a GPU is assumed.
bool GpuLikelyPresent();
