#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>
#include <span>

namespace ui {

enum class Kind {
    Label,    // one line of text, as wide as its text
    Link,     // a label in an underlined face; it looks like a link and does nothing
    Picture,  // a picture at its natural size
    Icon,     // one image of a multi-image icon file, picked by its side (`width`)
    Rule,     // a dashed line of text, its blanks narrowed to the layouts' width
    TextBox,  // a multi-line text box of `width` x `height`
    TabPage,  // a page of a tab widget, `text` its caption
};

// Where a label stands on its row: x is its left edge, its right edge (exclusive, kept when
// its text changes), or the left of a box of `width` in which it is centred.
enum class Align { Left, Right, Centre };

// Tahoma at a character height in pixels.
struct FontSpec {
    int px = 11;
    bool bold = false;
    bool underline = false;
};

// One control of a window's layout table. Texts are UTF-8 and shown verbatim.
struct ControlSpec {
    Kind kind;
    const char *name;
    int x = 0;
    int y = 0;
    int width = 0;   // a text box's, an icon's side, or the box a label is centred in
    int height = 0;  // a text box's
    Align align = Align::Left;
    FontSpec font = {};
    QRgb color = qRgb(255, 255, 255);
    const char *text = "";
    const char *picture = "";  // below :/art/
    const char *tooltip = "";
    const char *accessibleName = "";  // what a screen reader calls it; else its text or tooltip
    const char *caption = "";  // a shown value: the label of an earlier row that names it
    bool silent = false;  // decoration a screen reader passes over: a neighbour says the same
};

// The controls built from a table, to be wired by the window that asked for them. Asking for
// a control the table does not hold, or as a class it is not, stops the program: a renamed
// row fails every test that builds its window.
class Built
{
public:
    template <class T = QWidget>
    T *get(const char *name) const
    {
        return checked<T>(qobject_cast<T *>(m_controls.value(name)), name);
    }
    void insert(const char *name, QWidget *control) { m_controls.insert(name, control); }
    void unite(const Built &other) { m_controls.insert(other.m_controls); }

private:
    template <class T>
    static T *checked(T *control, const char *name)
    {
        if (!control)
            qFatal("No control %s of class %s in the layout", name, T::staticMetaObject.className());
        return control;
    }

    QHash<QByteArrayView, QWidget *> m_controls;
};

// Creates the control as a child of `parent`, named, placed and shown as the row says; a tab
// page is added to `parent`, a tab widget. Labels are drawn on `labelBackground`
// (see-through when it is invalid).
QWidget *buildControl(QWidget *parent, const ControlSpec &row, QColor labelBackground);

// Builds the rows in order; a row's caption is looked up among the rows before it.
Built buildControls(QWidget *parent, std::span<const ControlSpec> rows, QColor labelBackground);

}  // namespace ui
