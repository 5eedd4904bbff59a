#pragma once

// What the program must know of the platform before Qt connects to it.

namespace tk {

// Whether there is a display to open the windows on. Windows always has
// one; elsewhere a desktop session names it, and a platform named on the
// command line or in QT_QPA_PLATFORM is Qt's to judge.
bool displayAvailable(int argc, char* argv[]);

}  // namespace tk
