#include "app/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The program's one real message box.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void boxIsApplicationModalWithOkOnlyAndNoIcon();
    void showWaitsUntilOkIsPressed();
};

void MessageBoxTest::boxIsApplicationModalWithOkOnlyAndNoIcon()
{
    const auto box = MessageBoxes::create(QStringLiteral("La cruz gana!!!"));

    QCOMPARE(box->windowTitle(), QStringLiteral("Bolmira"));
    QCOMPARE(box->text(), QStringLiteral("La cruz gana!!!"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void MessageBoxTest::showWaitsUntilOkIsPressed()
{
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });

    MessageBoxes().show(QStringLiteral("El círculo gana!!!"));

    QCOMPARE(seen, QStringLiteral("El círculo gana!!!"));
}

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
