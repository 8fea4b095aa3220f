// The settings kept in the INI file.
#pragma once

inline constexpr int PlayerNameSize = 11;  // 10 bytes and the terminator
extern char PlayerName[PlayerNameSize];
