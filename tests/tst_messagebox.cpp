#include "app/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
    void messageWiderThanTheCaptionIsShownWhole_data();
    void messageWiderThanTheCaptionIsShownWhole();
};

// The box is read while it is open, then closed with its OK button.
void MessageBoxTest::boxIsApplicationModalWithOkOnlyAndNoIcon()
{
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            icon = box->icon();
            modality = box->windowModality();
            box->button(QMessageBox::Ok)->click();
        }
    });

    app::MessageBoxes().show(QStringLiteral("La cruz gana!!!"));

    QCOMPARE(title, QStringLiteral("Bolmira"));
    QCOMPARE(text, QStringLiteral("La cruz gana!!!"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(modality, Qt::ApplicationModal);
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

    app::MessageBoxes().show(QStringLiteral("El círculo gana!!!"));

    QCOMPARE(seen, QStringLiteral("El círculo gana!!!"));
}

void MessageBoxTest::messageWiderThanTheCaptionIsShownWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("reminder") << QStringLiteral("Presione reiniciar para jugar una nueva partida");
    QTest::newRow("system information") << QStringLiteral("System Information Is Unavailable At This Time");
}

// The label, as the open box lays it out, has the width its whole text asks for.
void MessageBoxTest::messageWiderThanTheCaptionIsShownWhole()
{
    QFETCH(QString, text);
    int shown = -1, needed = 0;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->width();
                needed = label->sizeHint().width();
            }
            box->button(QMessageBox::Ok)->click();
        }
    });

    app::MessageBoxes().show(text);

    QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 of %2 pixels").arg(shown).arg(needed)));
}

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
