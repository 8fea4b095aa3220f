// The opponent panels: one window per chosen opponent beside the table, with its name, face,
// cards and balloon. Panels 0 and 1 belong to table positions 1 and 2 once the month's players
// are seated.
#pragma once
#include "table/panel_geometry.h"

// Sizes and places the panels for the current GameMode.
void LayOutPanels();
// Places and shows the seven hand cards of table position p in the bottom row of its panel.
void ShowPanelHand(int position);
// Places the hand cards and the captured cards of table position p in its panel.
void LayOutPanelCards(int position);
// Puts the face window into the panel's bottom-right corner.
void PlaceFace(int panel);
// The face picture the panel shows (OpponentId, + 8 talking, + 16 losing); repaints the face.
void SetPanelFace(int panel, int face);
void SetPanelTitle(int panel, const char* text);
void ShowPanel(int panel, bool show);
void RepaintPanel(int panel);
// Stops a running balloon countdown and clears the panel's talking flag.
void StopTalking(int panel);
// The client height of a panel, for placing captured cards on their way in.
int PanelClientHeight(int panel);
// The farewell at the end of a match: panel 0 gets the size w × h, is centred on the main
// window (kept on the screen) and shown.
void ShowFarewellPanel(int width, int height);
