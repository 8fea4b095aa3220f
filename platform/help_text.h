// Inside the layer only: the help file's bytes made into the text the viewer lays out.
#pragma once
#include <string>
#include <vector>

// Line ends of any kind become "\n", tabs and stray zero bytes blanks.
std::string TextOfFile(const std::vector<unsigned char>& bytes);
