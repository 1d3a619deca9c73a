// The start-up of Startup.h on Windows.
#include "Startup.h"

#include <windows.h>

namespace app {

void announceRunning()
{
    // In the global namespace, so that an installer run by another user sees it too. The
    // handle is never closed: Windows lets the mutex go with the process, however it ends.
    CreateMutexW(nullptr, FALSE, L"Global\\Zelvika.Running");
}

// Qt's windows platform is the only one: nothing to choose.
void choosePlatform() {}

// Windows draws the frames.
void leaveFramesToTheCompositor() {}

// Qt for Windows is built without D-Bus.
void startNoSessionBus() {}

// The windows platform needs no display to be opened.
struct DisplayProbe::Connection {};

DisplayProbe::DisplayProbe() = default;

DisplayProbe::~DisplayProbe() = default;

// Qt asks Windows for the fonts family by family as they are needed: there is no configuration
// to parse, and Tahoma and MS Sans Serif are the system's own, which draw otherwise than the
// picture generator's faces. The first frame is drawn with the system's fonts, as every later one.
bool firstTextsMatchPictures() { return false; }

}  // namespace app
