// The beep melody dialog SELSOUND: the melody of each sound event, edited, tried and stored.
#pragma once

struct Window;

void SelectSound(Window* owner);
