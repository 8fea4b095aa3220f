// Where the program looks for picture files: the player's face MYFACE.BMP and the table
// pictures offered by the background dialog.
#pragma once
#include <string>
#include <vector>

// The folders looked in, first to last; a name found in an earlier one hides the later ones.
std::vector<std::string> PictureFolders();
// Names are CP932 texts, as the settings and the dialogs hold them; paths are the file
// system's.
// The path of the named picture in the first folder that holds it, or in the program's
// directory when none does (so that opening it fails as for a missing file).
std::string PicturePath(const char* fileName);
// The names of the regular files matching `pattern` (case-insensitive) in every folder, each
// once, sorted by name.
std::vector<std::string> ListPictureFiles(const char* pattern);
