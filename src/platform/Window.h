#pragma once
// The window lives in its own library (src/window/); this name stays until main.cpp includes it
// from there.
#include "window/Window.h"
