#include "app/messageboxes.h"

#include <QMessageBox>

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
    return box;
}

} // namespace

void MessageBoxes::show(const QString &text)
{
    create(text)->exec();
}
