#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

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
}

// A font as layouts give it: face, size in points, weight 400 (regular) or 700 (bold).
QFont layoutFont(const QString &face, qreal points, int weight = 400);

// The font of a window whose layout sets none.
QFont windowFont();

// Paints the control's whole rectangle in `back` and its text in `fore`.
void setLayoutColors(QWidget *control, quint32 back, quint32 fore);

// A row of a window's layout table: a control, its object name, by which tests and
// accessibility tools find it, its caption (none for nullptr), and its {Left, Top, Width,
// Height} in twips.
struct LayoutRow {
    QWidget *control;
    const char *name;
    const char *caption;
    QRect twips;
};

// Gives the row's control its name and, a label or a button, its caption, and puts it at its rectangle.
void place(const LayoutRow &row);

// Fits a size-follows-caption label to its text. The edge that the text is aligned
// to stays where it is, so a right-aligned label grows to the left.
void fitToCaption(QLabel *label);

} // namespace widgets
