// What the settings read at start-up set in the views.
#include "table/settings_in_use.h"
#include "bitmap/background.h"
#include "state/settings.h"
#include "table/glide.h"

void UseSettings() {
    DeriveSpeed(Speed);
    LoadTablePicture();
}
