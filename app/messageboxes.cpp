#include "app/messageboxes.h"

#include <QMessageBox>

void MessageBoxes::show(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Bolmira"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // A screen reader announces the box as it appears, with its caption and its message.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(text);
    box.exec();
}
