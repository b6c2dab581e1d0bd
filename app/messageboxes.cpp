#include "app/messageboxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

#include <memory>

namespace app {

namespace {

std::unique_ptr<QMessageBox> create(const QString &text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Bolmira"), text,
                                             QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    // A screen reader announces the box as it appears, with its caption and, once, its message,
    // which it reads from the box's label.
    box->setAccessibleName(box->windowTitle());
    // Qt leaves room beside the caption for a close button alone; a frame with the window's
    // icon and three buttons would cut "Bolmira" short, so a short message is made wide enough.
    // A set minimum width replaces the label's own, its text's width, which the box then cuts,
    // so a message wider than the caption keeps Qt's sizing.
    const int buttons = 5 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    const int captionWidth = caption.horizontalAdvance(box->windowTitle()) + buttons;
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label && label->minimumSizeHint().width() < captionWidth)
        label->setMinimumWidth(captionWidth);
    return box;
}

} // namespace

void MessageBoxes::show(const QString &text)
{
    create(text)->exec();
}

} // namespace app
