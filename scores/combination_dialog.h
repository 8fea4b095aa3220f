// The combination reference DISPYAKU: a combination of one game a page, with its rule and an
// example.
#pragma once

struct Window;

// Open the pages of 八八 or of 馬鹿っ花 at the first one, modal over `owner`.
void ShowHachiHachiCombinations(Window* owner);
void ShowBakappanaCombinations(Window* owner);
// The pages of こいこい: one for each combination, with its cards and points.
void ShowKoikoiCombinations(Window* owner);
// The caption of a こいこい page: "「こいこい」役：五光［10点］", a counted row "［1点〜］".
void FormatKoikoiCaption(char* text, unsigned long size, int page);
