#include "app/messageboxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

#include <memory>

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
    // icon and three buttons would cut "Bolmira" short, so the message is made wide enough.
    const int buttons = 5 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(caption.horizontalAdvance(box->windowTitle()) + buttons);
    return box;
}

} // namespace

void MessageBoxes::show(const QString &text)
{
    create(text)->exec();
}
