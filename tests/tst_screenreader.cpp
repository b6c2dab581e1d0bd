#include "testrig.h"
#include "twoplayerrig.h"
#include "versusrig.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "widgets/drawnline.h"
#include "widgets/qtscreenreader.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace app;
using namespace game;
using namespace rules;
using namespace widgets;

namespace {

// What a screen reader would be told of: the texts of the notifications that appeared, in
// order. Qt tells a screen reader of a control that appears as it sends the control its show
// event, which is all a test can watch: Qt's own report stays off with no screen reader there.
class Listener : public QObject
{
public:
    Listener() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification) {
                heard.append(shown->text(QAccessible::Name));
                notifications.append(QAccessible::uniqueId(shown));
            }
        }
        return false;
    }

    // The texts of the notifications that appeared, as a screen reader that comes to the
    // events only now reads them.
    QStringList readNow() const
    {
        QStringList texts;
        for (QAccessible::Id id : notifications)
            texts.append(QAccessible::accessibleInterface(id)->text(QAccessible::Name));
        return texts;
    }

    void clear()
    {
        heard.clear();
        notifications.clear();
    }

    QStringList heard;

private:
    QList<QAccessible::Id> notifications;
};

void play(const QWidget &window, const QList<int> &cells)
{
    for (int index : cells)
        QTest::mouseClick(cell(window, index), Qt::LeftButton);
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses `cell` as a screen reader does, through the action it offers.
void pressByAction(BoardCell *cell)
{
    accessible(cell)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// What a screen reader is told and how it finds the controls, read in process: Qt's bridge to
// the desktop's screen readers stays off on a display without one.
class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { listener.clear(); }

    void everyNewMarkAndBothScoresAreTold()
    {
        TwoPlayerRig rig;
        // The circle wins on the rising diagonal; the cross, who lost, opens the next game and wins it.
        play(rig.window, {0, 4, 3, 2, 8, 6});
        restartButton(rig.window)->click();
        play(rig.window, {4, 1, 2, 8, 6});

        QCOMPARE(listener.heard,
                 QStringList({
                         "Fila 1, columna 1: X",
                         "Fila 2, columna 2: O",
                         "Fila 2, columna 1: X",
                         "Fila 1, columna 3: O",
                         "Fila 3, columna 3: X",
                         "Fila 3, columna 1: O",
                         "Puntos del círculo: 1",
                         "Fila 2, columna 2: X",
                         "Fila 1, columna 2: O",
                         "Fila 1, columna 3: X",
                         "Fila 3, columna 3: O",
                         "Fila 3, columna 1: X",
                         "Puntos de la cruz: 1",
                 }));
    }

    // A caption set through a QLabel would be shown untold; no mark or score is a QLabel, and
    // every one the window shows was heard.
    void noMarkOrScoreIsShownUntold()
    {
        TwoPlayerRig rig;
        play(rig.window, {0, 4, 3, 2, 8, 6});
        int shown = 0;
        for (const ValueLabel *value : rig.window.findChildren<ValueLabel *>()) {
            QVERIFY2(!qobject_cast<const QLabel *>(value), qPrintable(value->objectName()));
            if (value->text().isEmpty())
                continue;
            ++shown;
            QVERIFY2(listener.heard.contains(value->spokenName()), qPrintable(value->spokenName()));
        }
        // Six marks and the circle's point.
        QCOMPARE(shown, 7);
    }

    void theComputersMoveIsTold()
    {
        VersusRig rig({4});
        rig.userOpens();
        click(rig.window, 0);
        QVERIFY(fireTick(rig.window));

        QCOMPARE(listener.heard, QStringList({"Fila 1, columna 1: O", "Fila 2, columna 2: X"}));
    }

    // On a busy machine the screen reader comes to a move's notification only after the
    // computer's reply and the next move: each still reads as it was told.
    void aNotificationKeepsItsTextTillTheScreenReaderComesToIt()
    {
        VersusRig rig({4, 2, 8});
        rig.userOpens();
        for (int index : {0, 1, 6}) {
            click(rig.window, index);
            QVERIFY(fireTick(rig.window));
        }

        QCOMPARE(listener.readNow(), listener.heard);
        QCOMPARE(listener.heard.size(), 6);
    }

    void nothingIsShownWhileNoScreenReaderListens()
    {
        TwoPlayerRig rig;
        rig.screenReader.listening = false;
        play(rig.window, {0});

        QCOMPARE(cell(rig.window, 0)->text(), QStringLiteral("X"));
        QVERIFY(listener.heard.isEmpty());
    }

    void controlsHaveTheirRoles()
    {
        TestRig rig;
        const auto &game = rig.windows.show<frmUnoVsUno>();
        auto &modes = rig.windows.show<frmMain>();

        QCOMPARE(accessible(cell(game, 4))->role(), QAccessible::Button);
        QVERIFY(accessible(cell(game, 4))
                        ->actionInterface()
                        ->actionNames()
                        .contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(accessible(crossScore(game))->role(), QAccessible::StaticText);
        // A dialog's text is read as it opens: the mode window's welcome line.
        QCOMPARE(accessible(&modes)->role(), QAccessible::Dialog);
    }

    // A screen reader passes over a separator, where it would name a graphic or a plain control.
    void drawnLinesAreSeparators()
    {
        TestRig rig;
        const QList<DrawnLine *> lines = rig.windows.show<frmUnoVsUno>().findChildren<DrawnLine *>()
                + rig.windows.show<frmAbout>().findChildren<DrawnLine *>();
        QCOMPARE(lines.size(), 6 + 2);
        for (DrawnLine *line : lines)
            QVERIFY2(accessible(line)->role() == QAccessible::Separator, qPrintable(line->objectName()));
    }

    // No screen reader runs beside the tests on the offscreen platform: what only one would
    // hear is left undone.
    void qtsBridgeTellsThatNoScreenReaderListens() { QVERIFY(!QtScreenReader().isListening()); }

    // The message box opened inside the screen reader's call would hold the screen reader
    // until the box closed.
    void aPressByTheScreenReaderIsHandledOnlyOnceItHasReturned_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("message");
        QTest::newRow("the winning cell") << QList<int>{0, 3, 1, 4} << 2 << QStringLiteral("La cruz gana!!!");
        QTest::newRow("a decided game") << QList<int>{0, 3, 1, 4, 2} << 8 << restartReminder();
    }

    void aPressByTheScreenReaderIsHandledOnlyOnceItHasReturned()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, pressed);
        QFETCH(QString, message);
        TwoPlayerRig rig;
        play(rig.window, before);
        rig.messages.shown.clear();

        pressByAction(cell(rig.window, pressed));
        QVERIFY(rig.messages.shown.isEmpty());
        QCoreApplication::processEvents();

        QCOMPARE(rig.messages.shown, QStringList{message});
    }

private:
    Listener listener;
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
