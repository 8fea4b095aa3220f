// Finding a built-in resource by name.
#include "resources/resource_table.h"
#include <strings.h>

const Resource* FindResource(const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < ResourceCount; ++i) {
        if (strcasecmp(ResourceTable[i].name, name) == 0) return &ResourceTable[i];
    }
    return nullptr;
}
