#pragma once

#include <QString>

// What the program asks of a Wayland compositor itself; Qt's Wayland platform does the rest.
namespace wayland {

// Why no compositor answers where Qt's Wayland platform would look for one, or empty when
// one does. Ask before the application object exists: Qt would abort with a core dump.
QString unreachable();

}  // namespace wayland
