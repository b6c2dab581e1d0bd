#pragma once

#include "widgets/layoutcolors.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

class QLabel;
class QWidget;

namespace widgets {

// A font as layouts give it: face, size in points, weight 400 (regular) or 700 (bold).
QFont layoutFont(const QString &face, qreal points, int weight = 400);

// The font of a window whose layout sets none.
QFont windowFont();

// Gives the control the pair's readable colours on the application's palette, and again
// whenever that palette changes, as the desktop's theme or its high contrast does.
void setLayoutColors(QWidget *control, LayoutColors colors);

// Where a caption lies in its control: at the top, from the left, in the middle or to the right.
inline constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment topRight = Qt::AlignRight | Qt::AlignTop;

// On Windows Qt gives a window a resizable frame unless it is asked for a fixed one.
inline constexpr Qt::WindowType fixedFrame = Qt::MSWindowsFixedSizeDialogHint;

// How a label's caption meets its rectangle: cut off at its edges, wrapped within its width,
// or with the label fitted to it (see fitToCaption).
enum class CaptionFit { Clip, Wrap, Fit };

// A row of a window's layout table: a control, its object name, by which tests and
// accessibility tools find it, its caption (none for nullptr), its {Left, Top, Width,
// Height} in twips, and how the window styles it. What a row leaves out, the control keeps
// from its window; the alignment applies to labels and value labels, the fit to labels.
struct LayoutRow
{
    QWidget *control;
    const char *name;
    const char *caption;
    QRect twips;
    std::optional<QFont> font = {};
    std::optional<LayoutColors> colors = {};
    Qt::Alignment alignment = {};
    CaptionFit fit = CaptionFit::Clip;
};

// The window's own row of its layout table: its caption (none for nullptr), its icon (none
// when null), its flags, the size in twips of its inside, which the user cannot change (a main
// window's central widget, below its menu bar), its font and its colours.
struct WindowRow
{
    const char *title;
    QIcon icon;
    Qt::WindowFlags flags;
    QSize twips;
    QFont font = windowFont();
    std::optional<LayoutColors> colors = {};
};

// Places each of the rows' controls.
void place(std::span<const LayoutRow> rows);

// Gives the window its own row, then places each of its controls' rows.
void place(QWidget *window, const WindowRow &own, std::span<const LayoutRow> controls);

// Gives the row's control its name, its caption (a label's, a value label's or a button's), its
// style and its rectangle.
void place(const LayoutRow &row);

// Fits a size-follows-caption label to its text. The edge that the text is aligned
// to stays where it is, so a right-aligned label grows to the left.
void fitToCaption(QLabel *label);

} // namespace widgets
