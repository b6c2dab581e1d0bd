#include "widgets/layout.h"

#include "widgets/contrast.h"
#include "widgets/palettefollower.h"
#include "widgets/twips.h"
#include "widgets/valuelabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QWidget>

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
    default:
        return QPalette::Window;
    }
}

bool isSystemColor(quint32 value)
{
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
    if (isSystemColor(back))
        if (const auto own = textRoleOn(systemRole(back & 0xFFu)))
            roles.append(*own);
    roles.append({QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText});
    for (QPalette::ColorRole role : roles) {
        const QColor text = palette.color(QPalette::Active, role);
        if (reads(text, ground))
            return text;
    }
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

} // namespace

ShownColors readableColors(LayoutColors colors, const QPalette &palette)
{
    const QColor back = layoutColor(colors.back, palette);
    const QColor fore = layoutColor(colors.fore, palette);
    return {back, reads(fore, back) ? fore : readableText(colors.back, back, palette)};
}

QColor layoutColor(quint32 value, const QPalette &palette)
{
    if (isSystemColor(value))
        return palette.color(QPalette::Active, systemRole(value & 0xFFu));
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

QColor layoutColor(quint32 value)
{
    return layoutColor(value, QApplication::palette());
}

QFont layoutFont(const QString &face, qreal points, int weight)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QFont windowFont()
{
    QFont font = layoutFont(QStringLiteral("MS Sans Serif"), 8.25);
    // Where the dialog face is missing, the desktop's usual stand-in is wider and would
    // cut captions short; Arial's metric twin keeps them inside their controls.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return font;
}

void setLayoutColors(QWidget *control, LayoutColors colors)
{
    auto *follower = control->findChild<PaletteFollower *>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower)
        follower = new PaletteFollower(control);
    follower->follow(colors);
    control->setAutoFillBackground(true);
}

namespace {

QString captionOf(const LayoutRow &row)
{
    return QString::fromUtf8(row.caption);
}

void placeLabel(QLabel &label, const LayoutRow &row)
{
    if (row.caption)
        label.setText(captionOf(row));
    if (row.alignment)
        label.setAlignment(row.alignment);
    if (row.fit == CaptionFit::Wrap)
        label.setWordWrap(true);
    // Last, once the label has its caption, its font and its rectangle.
    if (row.fit == CaptionFit::Fit)
        fitToCaption(&label);
}

// Through the value label's own calls, so that a caption the table sets is announced as any other.
void placeValueLabel(ValueLabel &label, const LayoutRow &row)
{
    if (row.caption)
        label.setText(captionOf(row));
    if (row.alignment)
        label.setAlignment(row.alignment);
}

} // namespace

void place(const LayoutRow &row)
{
    row.control->setObjectName(QLatin1String(row.name));
    if (row.font)
        row.control->setFont(*row.font);
    if (row.colors)
        setLayoutColors(row.control, *row.colors);
    row.control->setGeometry(twipsRect(row.twips));
    if (auto *valueLabel = qobject_cast<ValueLabel *>(row.control))
        placeValueLabel(*valueLabel, row);
    else if (auto *label = qobject_cast<QLabel *>(row.control))
        placeLabel(*label, row);
    else if (auto *button = qobject_cast<QAbstractButton *>(row.control); button && row.caption)
        button->setText(captionOf(row));
}

void place(QWidget *window, const WindowRow &own, std::span<const LayoutRow> controls)
{
    if (own.title)
        window->setWindowTitle(QString::fromUtf8(own.title));
    if (!own.icon.isNull())
        window->setWindowIcon(own.icon);
    window->setWindowFlags(own.flags);
    window->setFont(own.font);
    if (own.colors)
        setLayoutColors(window, *own.colors);
    const QSize size = twipsSize(own.twips.width(), own.twips.height());
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    if (mainWindow && mainWindow->centralWidget()) {
        mainWindow->centralWidget()->setFixedSize(size);
        // The window is as large as its menu bar and client area.
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(size);
    }
    place(controls);
}

void place(std::span<const LayoutRow> rows)
{
    for (const LayoutRow &row : rows)
        place(row);
}

void fitToCaption(QLabel *label)
{
    QRect bounds = label->geometry();
    const QSize fitted = label->sizeHint();
    if (label->alignment() & Qt::AlignRight)
        bounds.setLeft(bounds.right() + 1 - fitted.width());
    else
        bounds.setWidth(fitted.width());
    bounds.setHeight(fitted.height());
    label->setGeometry(bounds);
}

} // namespace widgets
