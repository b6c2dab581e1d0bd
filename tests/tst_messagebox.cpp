#include "app/messageboxpresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// The program's one real message box.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxIsApplicationModalWithOkOnlyAndNoIcon();
    void boxBelongsToItsWindowButIsCentredOnTheScreen();
    void showWaitsUntilOkIsPressed();
    void messageWiderThanTheCaptionIsShownWhole_data();
    void messageWiderThanTheCaptionIsShownWhole();
    void shortMessageLeavesTheCaptionRoomForAWholeTitleBar();

private:
    // The window whose handler shows the box, shown small in the screen's top-left corner, so
    // that a box centred on it is far from the screen's centre.
    std::unique_ptr<QWidget> owner;
};

void MessageBoxTest::init()
{
    owner = std::make_unique<QWidget>();
    owner->setGeometry(0, 0, 160, 120);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
}

void MessageBoxTest::cleanup()
{
    owner.reset();
}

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

    app::MessageBoxPresenter().show(*owner, QStringLiteral("La cruz gana!!!"));

    QCOMPARE(title, QStringLiteral("Bolmira"));
    QCOMPARE(text, QStringLiteral("La cruz gana!!!"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(modality, Qt::ApplicationModal);
}

// Owned, on Windows the box has no task-bar button of its own; it still appears where an
// unowned box does, in the middle of the screen.
void MessageBoxTest::boxBelongsToItsWindowButIsCentredOnTheScreen()
{
    const QWindow *ownedBy = nullptr;
    QPoint centre;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ownedBy = box->windowHandle()->transientParent();
            centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        }
    });

    app::MessageBoxPresenter().show(*owner, QStringLiteral("La cruz gana!!!"));

    QCOMPARE(ownedBy, owner->windowHandle());
    const QPoint offset = centre - owner->screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2 pixels off").arg(offset.x()).arg(offset.y())));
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

    app::MessageBoxPresenter().show(*owner, QStringLiteral("El círculo gana!!!"));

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

    app::MessageBoxPresenter().show(*owner, text);

    QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 of %2 pixels").arg(shown).arg(needed)));
}

// A frame as Windows draws it holds the window's icon, the caption and three buttons, and a gap
// as wide as one: a box as narrow as its short message would cut "Bolmira" short.
void MessageBoxTest::shortMessageLeavesTheCaptionRoomForAWholeTitleBar()
{
    int shown = -1;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                shown = label->width();
            box->button(QMessageBox::Ok)->click();
        }
    });

    app::MessageBoxPresenter().show(*owner, QStringLiteral("La cruz gana!!!"));

    // The icon and each button are as wide as the title bar is high.
    const int button = owner->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    const int needed = caption.horizontalAdvance(QStringLiteral("Bolmira")) + (1 + 3 + 1) * button;
    QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 of %2 pixels").arg(shown).arg(needed)));
}

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
