#include "widgets/layout.h"

#include "widgets/palettefollower.h"
#include "widgets/twips.h"
#include "widgets/valuelabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QWidget>

namespace widgets {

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
