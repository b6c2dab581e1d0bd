#include "app/messages.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxes::show(const QString &text)
{
    create(text)->exec();
}

std::unique_ptr<QMessageBox> MessageBoxes::create(const QString &text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Bolmira"), text,
                                             QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    // A screen reader announces the box as it appears, with its caption and, once, its message,
    // which it reads from the box's label.
    box->setAccessibleName(box->windowTitle());
    return box;
}

void QuitApplication::end()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}
