#include "fakes.h"
#include "versusrig.h"

#include "game/frmUnoVsUno.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

// The game windows as the program opens them, one another and the end of the program.
class OpenGamesTest : public QObject
{
    Q_OBJECT

private slots:
    void computerOpensHalfASecondAfterLoadWhateverCheck1Shows();
    void bothGameWindowsOpenEachOtherAndKeepTheirGames();
    void switchingToTheComputerGameKeepsTheTwoPlayerGame();
    void salirEndsTheProgramWithTheOtherGameOpen();
};

// The program's own generator, seeded at load, makes this move.
void OpenGamesTest::computerOpensHalfASecondAfterLoadWhateverCheck1Shows()
{
    TestRig rig;
    frmVSMaquina &w = rig.windows.show<frmVSMaquina>();
    w.userStarts()->setChecked(true);

    QTRY_VERIFY(!w.replyTimer()->isActive());

    const Board board = w.board();
    QCOMPARE(std::ranges::count(board, Mark::Cross), 1);
    QCOMPARE(std::ranges::count(board, Mark::None), 8);
    QCOMPARE(w.moves(), 1);
    QVERIFY(rig.messages.shown.isEmpty());
}

void OpenGamesTest::bothGameWindowsOpenEachOtherAndKeepTheirGames()
{
    TestRig rig([] { return std::make_unique<ScriptedFractions>(QList<int>{4}); });
    frmVSMaquina &versus = rig.windows.show<frmVSMaquina>();
    versus.userStarts()->setChecked(true);
    versus.restartButton()->click();
    click(versus, 0);
    QVERIFY(fireTick(versus));

    versus.switchButton()->click();
    auto *twoPlayer = rig.windows.find<frmUnoVsUno>();
    QVERIFY(twoPlayer);
    QVERIFY(twoPlayer->isVisible());
    QTest::mouseClick(twoPlayer->findChildren<ClickableLabel *>().at(8), Qt::LeftButton);
    QCOMPARE(twoPlayer->grid()[8], Mark::Cross);

    const auto buttons = twoPlayer->findChildren<QPushButton *>();
    const auto toVersus = std::ranges::find(buttons, QStringLiteral("Vs Máquina"), &QPushButton::text);
    QVERIFY(toVersus != buttons.end());
    (*toVersus)->click();
    QCOMPARE(rig.windows.find<frmVSMaquina>(), &versus);
    QVERIFY(versus.isVisible());
    QCOMPARE(rows(versus.board()), QStringLiteral("O..|.X.|..."));
    QCOMPARE(versus.moves(), 2);

    versus.switchButton()->click();
    QCOMPARE(rig.windows.find<frmUnoVsUno>(), twoPlayer);
    QCOMPARE(twoPlayer->grid()[8], Mark::Cross);
    QVERIFY(twoPlayer->isCircleTurn());
}

void OpenGamesTest::switchingToTheComputerGameKeepsTheTwoPlayerGame()
{
    TestRig rig;
    frmUnoVsUno &window = rig.windows.show<frmUnoVsUno>();
    const auto cell = [&](int i) { return window.findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i)); };
    for (int i : {0, 3, 1, 4, 2})
        QTest::mouseClick(cell(i), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdReiniciar")), Qt::LeftButton);
    QTest::mouseClick(cell(8), Qt::LeftButton);

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    auto *versus = rig.windows.find<frmVSMaquina>();
    QVERIFY(versus && versus->isVisible());
    QVERIFY(window.isVisible());

    QTest::mouseClick(versus->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(rig.windows.find<frmUnoVsUno>(), &window);
    QCOMPARE(cell(8)->text(), QStringLiteral("O"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblX"))->text(), QStringLiteral("1"));
    QVERIFY(!window.isCircleTurn());
}

void OpenGamesTest::salirEndsTheProgramWithTheOtherGameOpen()
{
    TestRig rig;
    frmUnoVsUno &window = rig.windows.show<frmUnoVsUno>();
    rig.windows.show<frmVSMaquina>();
    window.findChild<QAction *>(QStringLiteral("mnuEnd"))->trigger();
    QCOMPARE(rig.programEnd.ends, 1);
}

QTEST_MAIN(OpenGamesTest)
#include "tst_opengames.moc"
