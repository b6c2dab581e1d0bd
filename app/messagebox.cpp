#include "app/messagebox.h"

#include "app/centring.h"
#include "widgets/layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace app {

// Only the box's native window is owned: a parent widget would tie the box's life to its
// owner's. Windows gives an unowned window a task-bar button of its own.
MessageBox::MessageBox(QWidget &owner, const QString &text)
    : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Bolmira"), text, QMessageBox::Ok), m_owner(*owner.window())
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(widgets::fixedFrame);
    // A screen reader announces the box as it appears, with its caption and, once, its message,
    // which it reads from the box's label.
    setAccessibleName(windowTitle());
    fitCaption();
    winId();
    windowHandle()->setTransientParent(m_owner.windowHandle());
}

// Qt leaves room beside the caption for a close button alone; a frame with the window's icon and
// three buttons would cut "Bolmira" short, so a short message is made wide enough. A set minimum
// width replaces the label's own, its text's width, which the box then cuts, so a message wider
// than the caption keeps Qt's sizing.
void MessageBox::fitCaption()
{
    const int buttons = 5 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    const int captionWidth = caption.horizontalAdvance(windowTitle()) + buttons;
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label && label->minimumSizeHint().width() < captionWidth)
        label->setMinimumWidth(captionWidth);
}

// Qt sizes the box as it is shown and centres an owned box on its owner; the box is moved after
// both, before it reaches the screen.
void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen();
}

// Where the desktop has not yet framed the box, its owner's frame stands in for its own.
void MessageBox::centreOnScreen()
{
    QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) {
        const QRect inner = m_owner.geometry();
        const QRect outer = m_owner.frameGeometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // The client area is placed: a move would place the frame by the frame Qt knows of, none yet
    // on X.
    const QPoint corner = centredIn(size().grownBy(frame), screen()->availableGeometry());
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

} // namespace app
