// The time of one computer move at each level: one tick of the computer game's Timer1
// (the move, then the result check), on boards that take each player down each of its
// roads. Prints "move LEVEL ROAD MEDIAN_US P90_US" per road.

#include "app/services.h"
#include "game/rules/board.h"
#include "versus/frmVSMaquina.h"
#include "widgets/valuelabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// A win is announced and scored as usual; the box is closed at once.
class ClosedMessages : public game::Messages
{
public:
    void show(QWidget &, const QString &) override { }
};

class NoProgramEnd : public app::ProgramEnd
{
public:
    void end() override { }
};

struct Road
{
    int level; // 1 baja, 2 media, 3 alta
    const char *name;
    const char *board; // the board the tick finds, the user having just moved
};

const Road roads[] = {
        {1, "baja-random", "...|.O.|..."},    {1, "baja-random-late", "XO.|OOX|X.O"}, {2, "media-block", "OO.|.X.|..."},
        {2, "media-fallback", "...|.O.|..."}, {3, "alta-win", "XX.|OO.|O.."},         {3, "alta-block", "OO.|.X.|..."},
        {3, "alta-fallback", "...|.O.|..."},
};

constexpr int repetitions = 2001;

// The window's controls, found by the names the window gives them.
template<class Control>
Control *named(const QWidget &window, const QString &name)
{
    return window.findChild<Control *>(name);
}

widgets::ValueLabel *cell(const QWidget &window, int index)
{
    return named<widgets::ValueLabel>(window, QStringLiteral("lbl(%1)").arg(index));
}

// Writes a board given as "XO.|.X.|..O" into the window's cells.
void arrange(const QWidget &window, std::string_view rows)
{
    int i = 0;
    for (const char mark : rows) {
        if (mark != '|')
            cell(window, i++)->setText(rules::text(rules::markFromText(QString(QLatin1Char(mark)))));
    }
}

int crossesShown(const QWidget &window)
{
    int crosses = 0;
    for (int i = 0; i < 9; ++i)
        crosses += rules::markFromText(cell(window, i)->text()) == rules::Mark::Cross;
    return crosses;
}

// The tick's duration; a negative one when it did not place exactly one "X".
double microsecondsOfOneTick(versus::frmVSMaquina &window, const Road &road)
{
    named<QPushButton>(window, QStringLiteral("cmdReiniciar"))->click();
    arrange(window, road.board);
    const int crossesBefore = crossesShown(window);
    // The repaints of this set-up are not the move's.
    QCoreApplication::processEvents();

    QTimer *timer = named<QTimer>(window, QStringLiteral("Timer1"));
    const auto start = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    const auto end = std::chrono::steady_clock::now();
    if (crossesShown(window) != crossesBefore + 1)
        return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    ClosedMessages messages;
    NoProgramEnd programEnd;
    app::Services services(messages, programEnd);
    versus::frmVSMaquina &window = services.windows().show<versus::frmVSMaquina>();
    named<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
    QCoreApplication::processEvents();

    for (const Road &road : roads) {
        named<QRadioButton>(window, QStringLiteral("Option%1").arg(road.level))->setChecked(true);
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i)
            times.push_back(microsecondsOfOneTick(window, road));
        std::ranges::sort(times);
        if (times.front() < 0) {
            std::fprintf(stderr, "a tick on %s did not place one cross\n", road.board);
            return 1;
        }
        std::printf("move %s %.2f %.2f\n", road.name, times[times.size() / 2], times[times.size() * 9 / 10]);
    }
    return 0;
}
