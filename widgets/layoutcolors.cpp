/*
 * Turns the colour numbers of layouts into QColors and replaces a text colour that would not read
 * on its ground. readableColors resolves both numbers through layoutColor, then either keeps the
 * text colour or has readableText search the palette for another. Nothing is remembered between
 * calls, so colours have to be asked for again once the palette changes.
 */
#include "widgets/layoutcolors.h"

#include "widgets/contrast.h"

#include <QApplication>
#include <QList>

#include <optional>

namespace widgets {

namespace {

// The palette roles that stand for the desktop's system colours, by their number.
QPalette::ColorRole systemRole(quint32 number)
{
    switch (number) {
    case 0x02:
        return QPalette::Highlight; // active title bar
    case 0x04:
        return QPalette::Window; // menu
    case 0x05:
        return QPalette::Base; // window background
    case 0x06:
        return QPalette::Shadow; // window frame
    case 0x07:
        return QPalette::WindowText; // menu text
    case 0x08:
        return QPalette::WindowText; // window text
    case 0x09:
        return QPalette::HighlightedText; // title-bar text
    case 0x0D:
        return QPalette::Highlight;
    case 0x0E:
        return QPalette::HighlightedText;
    case 0x0F:
        return QPalette::Button; // button face
    case 0x10:
        return QPalette::Dark; // button shadow
    case 0x12:
        return QPalette::ButtonText;
    case 0x14:
        return QPalette::Light; // button highlight
    case 0x15:
        return QPalette::Shadow; // 3-D dark shadow
    case 0x16:
        return QPalette::Midlight; // 3-D light
    case 0x17:
        return QPalette::ToolTipText;
    case 0x18:
        return QPalette::ToolTipBase;
    // A number without a case of its own counts as window ground, so its text role is WindowText.
    default:
        return QPalette::Window;
    }
}

bool isSystemColor(quint32 value)
{
    // The top bit alone decides: 0x8000000F is a system colour, 0x000000FF a fixed red.
    return value & 0x80000000u;
}

// The role of the text that the desktop draws on a ground of `role`, where it has one.
std::optional<QPalette::ColorRole> textRoleOn(QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::Window:
        return QPalette::WindowText;
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Highlight:
        return QPalette::HighlightedText;
    case QPalette::ToolTipBase:
        return QPalette::ToolTipText;
    default:
        return std::nullopt;
    }
}

bool reads(const QColor &text, const QColor &ground)
{
    return contrastRatio(text, ground) >= readableContrast;
}

QColor readableText(quint32 back, const QColor &ground, const QPalette &palette)
{
    QList<QPalette::ColorRole> roles;
    // The ground's own text role goes first: 0x8000000F is Button, so ButtonText is tried before
    // WindowText. A fixed ground has no such role and starts with the general list.
    if (isSystemColor(back))
        if (const auto own = textRoleOn(systemRole(back & 0xFFu)))
            roles.append(*own);
    roles.append({QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText});
    for (QPalette::ColorRole role : roles) {
        // Always the Active group, as in layoutColor, so that text and ground are compared in the
        // same state.
        const QColor text = palette.color(QPalette::Active, role);
        if (reads(text, ground))
            return text;
    }
    // On a tie black wins.
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

} // namespace

ShownColors readableColors(LayoutColors colors, const QPalette &palette)
{
    const QColor back = layoutColor(colors.back, palette);
    const QColor fore = layoutColor(colors.fore, palette);
    // The number of the ground goes along with its colour, since the QColor no longer tells which
    // system role it came from.
    return {back, reads(fore, back) ? fore : readableText(colors.back, back, palette)};
}

QColor layoutColor(quint32 value, const QPalette &palette)
{
    if (isSystemColor(value))
        return palette.color(QPalette::Active, systemRole(value & 0xFFu));
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

QColor layoutColor(quint32 value)
{
    return layoutColor(value, QApplication::palette());
}

} // namespace widgets
