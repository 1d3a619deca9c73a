#pragma once

namespace app {

// The toolkit's own texts (the text boxes' menus and their scroll bars') in Russian, as the
// rest of the program; from a translation built into the executable. They are loaded as the
// first context menu is asked for, the first place they show: loading them at start would
// cost the start-up and 200 kB of memory that most runs never use. Call once the application
// object exists.
void useRussianToolkitTexts();

}  // namespace app
