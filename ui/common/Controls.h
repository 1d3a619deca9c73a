#pragma once

#include "Picture.h"
#include "TextBox.h"
#include "TextLabel.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <type_traits>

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
    // Below :/art/. A label's: its first text as the picture generator drew it, which it shows
    // while the texts are drawn from pictures (textsFromPictures).
    const char *picture = "";
    const char *tooltip = "";
    const char *accessibleName = "";  // what a screen reader calls it; else its text or tooltip
    const char *caption = "";  // a shown value: the label of an earlier row that names it
    bool silent = false;  // decoration a screen reader passes over: a neighbour says the same
};

// The face a Label, Link or Rule row draws its text in.
QFont labelFont(const ControlSpec &row);

// Creates the control as a child of `parent`, named, placed and shown as the row says; a tab
// page is added to `parent`, a tab widget. Labels are drawn on `labelBackground`
// (see-through when it is invalid).
QWidget *buildControl(QWidget *parent, const ControlSpec &row, QColor labelBackground);

namespace detail {
// Builds the rows in order and hands their controls back in that order; a row's caption is
// the control of the earlier row that `captions` gives at the row's place (-1: none).
QList<QWidget *> buildControls(QWidget *parent, std::span<const ControlSpec> rows, std::span<const int> captions,
                               QColor labelBackground);

// Not constexpr: a look-up that reaches one of these while compiling stops the compiler there.
void noRowHasThisName();
void notTheClassThisRowMakes();
}  // namespace detail

// The place of the row named `name` among `rows` (or among those before `end`), found while
// compiling: a name that no row has is a compile error.
consteval std::size_t rowNamed(std::span<const ControlSpec> rows, std::string_view name,
                               std::size_t end = std::size_t(-1))
{
    for (std::size_t i = 0; i < rows.size() && i < end; ++i) {
        if (rows[i].name == name)
            return i;
    }
    detail::noRowHasThisName();
    return 0;
}

// Whether buildControl makes a row of `kind` as a T.
template <class T>
constexpr bool makesAs(Kind kind)
{
    switch (kind) {
    case Kind::Label:
    case Kind::Link:
    case Kind::Rule:
        return std::is_base_of_v<T, TextLabel>;
    case Kind::TextBox:
        return std::is_base_of_v<T, TextBox>;
    case Kind::Picture:
    case Kind::Icon:
        return std::is_base_of_v<T, Picture>;
    case Kind::TabPage:
        return std::is_same_v<T, QWidget>;
    }
    return false;
}

// A control of the table `Rows` named as a T, checked while compiling: a name no row has, or
// a class its row is not made as, is a compile error.
template <class T, const auto &Rows>
class ControlName
{
public:
    consteval ControlName(const char *name) : m_row(rowNamed(Rows, name))
    {
        if (!makesAs<T>(Rows[m_row].kind))
            detail::notTheClassThisRowMakes();
    }
    std::size_t row() const { return m_row; }

private:
    std::size_t m_row;
};

// The controls built from the table `Rows`, to be wired by the window that asked for them.
template <const auto &Rows>
class Built
{
public:
    template <class T = QWidget>
    T *get(std::type_identity_t<ControlName<T, Rows>> name) const
    {
        return static_cast<T *>(m_controls[qsizetype(name.row())]);
    }
    // Every control, in the table's order, where every row is made as a T.
    template <class T = QWidget>
    QList<T *> all() const
        requires(std::ranges::all_of(Rows, [](const ControlSpec &row) { return makesAs<T>(row.kind); }))
    {
        QList<T *> controls;
        for (QWidget *control : m_controls)
            controls.append(static_cast<T *>(control));
        return controls;
    }

    // Builds the table's rows in order.
    static Built build(QWidget *parent, QColor labelBackground)
    {
        return Built(detail::buildControls(parent, Rows, kCaptions, labelBackground));
    }

private:
    explicit Built(QList<QWidget *> controls) : m_controls(std::move(controls)) {}

    // Each row's caption as the place of an earlier row, found while compiling: a caption
    // that names no earlier row is a compile error.
    static constexpr auto kCaptions = []() consteval {
        std::array<int, std::size(Rows)> captions{};
        for (std::size_t i = 0; i < captions.size(); ++i)
            captions[i] = *Rows[i].caption ? int(rowNamed(Rows, Rows[i].caption, i)) : -1;
        return captions;
    }();

    QList<QWidget *> m_controls;
};

// Builds the table's rows in order, for the window to wire them by name.
template <const auto &Rows>
Built<Rows> buildControls(QWidget *parent, QColor labelBackground)
{
    return Built<Rows>::build(parent, labelBackground);
}

}  // namespace ui
