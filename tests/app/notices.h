// The message boxes a run showed, as "caption|text", while NoticeWatcher is the layer's watcher.
#pragma once
#include <string>
#include <vector>
#include "platform/watch.h"

inline std::vector<std::string> Notices;
inline const LayerWatcher NoticeWatcher = [] {
    LayerWatcher w;
    w.messageBoxShown = [](const char* caption, const char* text) {
        Notices.push_back(std::string(caption) + "|" + text);
    };
    return w;
}();
