#pragma once

#include <QString>

// What the program asks of a Wayland compositor itself; Qt's Wayland platform does the rest.
namespace wayland {

// Whether `platform`, a name of one of Qt's platforms (QT_QPA_PLATFORM's), is one of its
// Wayland ones: "wayland", and the names of its variants ("wayland-egl"), which begin so.
bool platformNamed(const QString &platform);

// Whether the program runs on a Wayland compositor's own surfaces (Qt's Wayland platform),
// where the compositor alone places, moves and stacks windows.
bool native();

// Why no compositor answers where Qt's Wayland platform would look for one, or empty when
// one does. Ask before the application object exists: Qt would abort with a core dump.
QString unreachable();

// Whether the compositor draws the frames of framed windows itself (xdg-decoration, in the
// mode it prefers for a client that asks for none, as Qt asks for none). Asked of it on a
// window of its own that is never shown, over a connection of its own; false where it cannot
// be asked.
bool compositorDrawsFrames();

}  // namespace wayland
