#pragma once

namespace app {

// The toolkit's own texts (the text boxes' menus, key names) in Russian, as the rest of the
// program; from a translation built into the executable. Call before any window exists.
void useRussianToolkitTexts();

}  // namespace app
