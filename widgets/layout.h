#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

class QLabel;
class QWidget;

namespace widgets {

// A colour as layouts write it: 0x00BBGGRR is a fixed colour (red in the low byte),
// 0x800000nn is system colour nn, taken from the palette's role for it.
QColor layoutColor(quint32 value, const QPalette &palette);
QColor layoutColor(quint32 value);

// The system colours the windows use.
namespace systemColor {
inline constexpr quint32 windowText = 0x80000008;
inline constexpr quint32 highlightText = 0x8000000E;
inline constexpr quint32 buttonFace = 0x8000000F;
inline constexpr quint32 buttonText = 0x80000012;
} // namespace systemColor

// A font as layouts give it: face, size in points, weight 400 (regular) or 700 (bold).
QFont layoutFont(const QString &face, qreal points, int weight = 400);

// The font of a window whose layout sets none.
QFont windowFont();

// A control's colours as layouts write them: `back` fills its whole rectangle, `fore` draws its text.
struct LayoutColors
{
    quint32 back;
    quint32 fore;
};

// The colours a pair of the layout gives its control on `palette`: as the layout writes them
// where the text reads on its ground (see readableContrast). Otherwise the ground stays, so that
// a label keeps the ground it shares with what lies around it, and the text takes the desktop's
// own colour for text on that ground (the button text on the button face); on a fixed ground,
// or where that does not read either, the first of the desktop's text colours that reads on it,
// and failing all of them black or white, whichever reads the better.
struct ShownColors
{
    QColor back;
    QColor fore;
};
ShownColors readableColors(LayoutColors colors, const QPalette &palette);

// Gives the control the pair's readable colours on the application's palette, and again
// whenever that palette changes, as the desktop's theme or its high contrast does.
void setLayoutColors(QWidget *control, LayoutColors colors);

// The colours of a control drawn like the face of a button: the face behind, the button's text.
inline constexpr LayoutColors buttonColors{systemColor::buttonFace, systemColor::buttonText};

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
