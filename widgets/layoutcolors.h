#pragma once

#include <QColor>
#include <QPalette>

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

// The colours of a control drawn like the face of a button: the face behind, the button's text.
inline constexpr LayoutColors buttonColors{systemColor::buttonFace, systemColor::buttonText};

} // namespace widgets
