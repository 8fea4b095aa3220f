// Inside the layer only: the pictures of the message boxes.
#pragma once
#include "platform/canvas.h"
#include "platform/dialog.h"

int BoxIconSize();
// Draws the icon the flags ask for (BoxIconStop, BoxIconExclamation, BoxIconInformation), if any.
void DrawBoxIcon(Canvas* c, int x, int y, unsigned flags);
