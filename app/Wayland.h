#pragma once

#include <QString>

// What the program asks of a Wayland compositor itself; Qt's Wayland platform does the rest.
namespace wayland {

// Whether the program runs on a Wayland compositor's own surfaces (Qt's Wayland platform),
// where the compositor alone places, moves and stacks windows.
bool native();

// Why no compositor answers where Qt's Wayland platform would look for one, or empty when
// one does. Ask before the application object exists: Qt would abort with a core dump.
QString unreachable();

}  // namespace wayland
