#pragma once

class QWidget;

namespace ui {

// Tells screen readers what the program's own controls are, in place of the toolkit's plain
// "filler" for any widget it does not know:
// - a label is static text, named by the text it shows and readable through the text interface;
// - a picture that acts on a click is a push button whose press action is that click;
// - any other picture is an image, and one with nothing to say (a window's skin) is left out;
// - a tab of a page control is selected while its page is shown.
// Call it after the application object is made, which installs the toolkit's own
// descriptions that these take precedence over, and before any window is built: a control
// is described once, the first time anyone asks.
void describeControlsToScreenReaders();

// Leaves decoration out of what a screen reader walks through: a dashed rule, a number that
// the picture beside it already says, the keyboard's selection mark.
void setSilent(QWidget *decoration);

// `caption` is the label a screen reader reads with `value` ("labelled by"), so that a shown
// value is not heard as a string on its own.
void setCaption(QWidget *value, QWidget *caption);

}  // namespace ui
