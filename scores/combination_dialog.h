// The combination reference DISPYAKU: a combination of one game a page, with its rule and an
// example.
#pragma once

struct Window;

// Open the pages of 八八 or of 馬鹿っ花 at the first one, modal over `owner`.
void ShowHachiHachiCombinations(Window* owner);
void ShowBakappanaCombinations(Window* owner);
