// The language choice GENGO: the desktop's language, 日本語, or one of the catalogues.
#pragma once
#include "platform/window.h"

// Runs the dialog; true when another language is in use afterwards (kept in the settings).
bool SelectLanguage(Window* owner);
