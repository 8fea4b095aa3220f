// The table of embedded resources, generated at build time from resources/generated/.
#pragma once
#include "resources/resource.h"

extern const Resource ResourceTable[];
extern const int ResourceCount;
