// The main window's menu bar HANAMENU, with the command ids of table/command_ids.h.
#pragma once
#include "platform/menu.h"
#include "table/command_ids.h"


extern const MenuTemplate HanaMenu;
