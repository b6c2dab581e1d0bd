// What Qt's bridge to the desktop's screen readers is told by the game window, while a screen
// reader listens: every event that the window raises, read in process as the bridge gets it.
// tests/accessibility_bus.sh turns a screen reader on for it.
#include "gamecontrols.h"
#include "gamefakes.h"

#include "game/frmUnoVsUno.h"
#include "widgets/qtscreenreader.h"

#include <QAccessible>
#include <QTest>

namespace {

// An event as the bridge would get it: its type and what the object it is about then says.
struct Told
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;

    bool operator==(const Told &) const = default;
};

QList<Told> told;

// In the bridge's place, as long as it is installed.
void record(QAccessibleEvent *event)
{
    QAccessibleInterface *object = event->accessibleInterface();
    if (object && (event->type() == QAccessible::NameChanged || event->type() == QAccessible::ObjectShow))
        told.append({event->type(), object->role(), object->text(QAccessible::Name)});
}

QDebug operator<<(QDebug debug, const Told &t)
{
    return debug << t.type << t.role << t.name;
}

} // namespace

class ScreenReaderBridgeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The screen reader was on before the program started; the bridge connects to it first.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);
    }

    void init() { told.clear(); }

    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    void theProgramHearsThatAScreenReaderListens() { QVERIFY(widgets::QtScreenReader().isListening()); }

    // A screen reader on a cell or a score reads its new name; a new mark or score is also
    // announced wherever the focus is.
    void aNewMarkTellsItsNewNameAndIsAnnounced()
    {
        FakeNavigator navigator;
        FakeMessages messages;
        const widgets::QtScreenReader screenReader;
        game::frmUnoVsUno window(navigator, messages, screenReader);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessible::installUpdateHandler(record);

        QTest::mouseClick(cell(window, 4), Qt::LeftButton);

        const Told named{QAccessible::NameChanged, QAccessible::Button, QStringLiteral("Fila 2, columna 2: X")};
        const Told announced{QAccessible::ObjectShow, QAccessible::Notification,
                             QStringLiteral("Fila 2, columna 2: X")};
        QVERIFY2(told.contains(named), qPrintable(QDebug::toString(told)));
        QVERIFY2(told.contains(announced), qPrintable(QDebug::toString(told)));
    }

    void aNewScoreTellsItsNewName()
    {
        FakeNavigator navigator;
        FakeMessages messages;
        const widgets::QtScreenReader screenReader;
        game::frmUnoVsUno window(navigator, messages, screenReader);
        window.show();
        QAccessible::installUpdateHandler(record);

        for (int index : {0, 3, 1, 4, 2})
            QTest::mouseClick(cell(window, index), Qt::LeftButton);

        const Told named{QAccessible::NameChanged, QAccessible::StaticText, QStringLiteral("Puntos de la cruz: 1")};
        QVERIFY2(told.contains(named), qPrintable(QDebug::toString(told)));
    }
};

QTEST_MAIN(ScreenReaderBridgeTest)
#include "tst_screenreaderbridge.moc"
