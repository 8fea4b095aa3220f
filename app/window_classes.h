// The eight window classes of the table.
#pragma once

// Registers the classes in order; false as soon as one cannot be registered.
bool RegisterTableClasses();
