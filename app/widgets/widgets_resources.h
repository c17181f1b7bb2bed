// Registers the pictures compiled into the widgets library (":/media/images/gamut.png").
#pragma once

// Call once after the application object exists and before the pictures are loaded.
void InitWidgetsResources();
