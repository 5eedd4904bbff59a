#pragma once

// What the program must know of the platform before Qt connects to it.

namespace tk {

// Whether there is a display to open the windows on. Windows always has
// one; elsewhere a desktop session names it, and a platform named on the
// command line or in QT_QPA_PLATFORM is Qt's to judge.
bool displayAvailable(int argc, char* argv[]);

// On Windows, Qt's own FreeType draws the text, unless a platform is named
// as above: Wine's font engines cut the tops off the carons of Liberation
// Sans, where it stands in, at 150 and 200 % ("Ċas" for "Čas"), and FreeType
// draws every face as on Linux. Call before the application is made.
void chooseTextRendering(int argc, char* argv[]);

}  // namespace tk
