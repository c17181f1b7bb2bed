// Entry point of the forms library: registers the embedded pictures of the forms.
#pragma once

/// Registers the ":/media/images/" resource tree compiled into the forms library, and the
/// widgets library's pictures that forms show as well. A static
/// library's resources are not registered on their own: call this once, after the application
/// object exists and before the first form is set up.
void InitDalvorImages();
