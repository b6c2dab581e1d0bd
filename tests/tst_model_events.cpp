// Random sequences of user events, applied both to the real game windows and to the
// reference model in model/, compared after every event by what the user sees. A failing
// sequence is shrunk to a short one and printed with the seed that replays it:
//     BOLMIRA_EVENTS_SEED=<seed> tst_model_events
// BOLMIRA_FRESH_SEEDS=<count> adds that many sequences from a seed of the moment.

#include "testrig.h"
#include "gamecontrols.h"
#include "model/gamemodel.h"
#include "ticks.h"

#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"
#include "widgets/boardcell.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>

namespace {

// The order carries meaning: the two functions below sort events into windows by position, and
// describe() uses the value as an index into its names. A new kind has to go inside its window's
// group and get its name at the same place there.
enum class Kind {
    VersusClick,
    VersusRestart,
    VersusAgain,
    ToggleUserStarts,
    ChooseLevel,
    CloseVersus,
    ShowTwoPlayer,
    TwoPlayerClick,
    TwoPlayerRestart,
    TwoPlayerAgain,
    CloseTwoPlayer,
    ShowVersus,
    Tick,
};

// The events up to here are made in the computer game window, those up to Tick in the
// two-player window; a closed window takes none of them.
bool inVersusWindow(Kind kind)
{
    return kind <= Kind::ShowTwoPlayer;
}
// ShowVersus belongs here because its button sits in the two-player window. Tick is in neither
// group, so no closed window holds it back.
bool inTwoPlayerWindow(Kind kind)
{
    return kind > Kind::ShowTwoPlayer && kind < Kind::Tick;
}

struct Event
{
    Event(Kind what, int which = 0) : kind(what), argument(which) { }

    Kind kind;
    // The cell, 0 to 8, for a click and the level, 1 to 3, for ChooseLevel; 0 and unused for the
    // other kinds.
    int argument;
    // Only a tick while its window lets waiting events in: the events waiting then.
    std::vector<Event> waiting;
    // A tick of the reply timer, if armed, while this event's message box is open.
    bool tickWhileMessageShown = false;
};

struct Sequence
{
    std::vector<Event> events;
    // Both sides read these from the start, each keeping its own position, so they agree only
    // while they draw equally often.
    std::vector<float> fractions;
};

// Calls itself for the waiting events, which gives for example "tick (tick in box) [versus click
// 4, level 2]".
std::string describe(const Event &event)
{
    static const char *const names[] = {
            "versus click",
            "versus restart",
            "versus menu restart",
            "toggle user starts",
            "level",
            "close versus",
            "show two-player",
            "two-player click",
            "two-player restart",
            "two-player menu restart",
            "close two-player",
            "show versus",
            "tick",
    };
    std::string text = names[int(event.kind)];
    if (event.kind == Kind::VersusClick || event.kind == Kind::TwoPlayerClick || event.kind == Kind::ChooseLevel)
        text += " " + std::to_string(event.argument);
    if (event.tickWhileMessageShown)
        text += " (tick in box)";
    if (!event.waiting.empty()) {
        text += " [";
        for (std::size_t i = 0; i < event.waiting.size(); ++i)
            text += (i ? ", " : "") + describe(event.waiting[i]);
        text += "]";
    }
    return text;
}

// Percentages of each kind of event; a tick is never among the waiting events.
Kind randomKind(int roll)
{
    // Each limit is the running total of the percentages so far, so the entries must stay in
    // ascending order. Rolls 0 to 27 give a versus click, 28 to 32 a restart, and 74 to 99 fall
    // through to a tick, 26 in 100.
    const std::pair<int, Kind> below[] = {
            {28, Kind::VersusClick},      {33, Kind::VersusRestart},  {36, Kind::VersusAgain},
            {40, Kind::ToggleUserStarts}, {45, Kind::ChooseLevel},    {47, Kind::CloseVersus},
            {50, Kind::ShowTwoPlayer},    {64, Kind::TwoPlayerClick}, {67, Kind::TwoPlayerRestart},
            {69, Kind::TwoPlayerAgain},   {71, Kind::CloseTwoPlayer}, {74, Kind::ShowVersus},
    };
    for (const auto &[limit, kind] : below) {
        if (roll < limit)
            return kind;
    }
    return Kind::Tick;
}

// Recursion ends after one level, because an event made with waiting set gets no waiting events of
// its own.
Event randomEvent(std::mt19937 &random, bool waiting)
{
    std::uniform_int_distribution<int> percent(0, 99);
    Kind kind = randomKind(percent(random));
    // This has to come before the argument is drawn, so that the replacement click gets a random
    // cell too.
    if (waiting && kind == Kind::Tick)
        kind = Kind::VersusClick;
    int argument = 0;
    if (kind == Kind::VersusClick || kind == Kind::TwoPlayerClick)
        argument = std::uniform_int_distribution<int>(0, 8)(random);
    if (kind == Kind::ChooseLevel)
        argument = std::uniform_int_distribution<int>(1, 3)(random);
    Event event{kind, argument};

    if (!waiting && kind == Kind::Tick && percent(random) < 40) {
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < count; ++i)
            event.waiting.push_back(randomEvent(random, true));
    }
    if (!waiting && percent(random) < 30)
        event.tickWhileMessageShown = true;
    return event;
}

// A seed stands for its sequence only while the draws keep their number and order; one draw more
// or less changes what follows it. The standard leaves the distributions' algorithm open, so
// another standard library may build a different sequence from the same seed.
Sequence randomSequence(std::uint32_t seed)
{
    std::mt19937 random(seed);
    Sequence sequence;
    const int length = std::uniform_int_distribution<int>(1, 60)(random);
    for (int i = 0; i < length; ++i)
        sequence.events.push_back(randomEvent(random, false));
    // Plenty of draws; some land exactly half-way between two cells.
    std::uniform_int_distribution<std::uint32_t> bits(0, (1u << 24) - 1);
    for (int i = 0; i < 1500; ++i) {
        // About one fraction in five is (k + 0.5) / 8 with k from 0 to 7, such as 0.0625 or
        // 0.9375, which times 8 gives exactly k + 0.5. The others are 24-bit integers over 2^24; a
        // float holds these exactly, so the largest still stays below 1 instead of rounding up to
        // it.
        if (bits(random) % 5 == 0)
            sequence.fractions.push_back((float(bits(random) % 8) + 0.5f) / 8.0f);
        else
            sequence.fractions.push_back(float(bits(random)) / float(1u << 24));
    }
    return sequence;
}

// Hands the window the same fractions the model gets. Running out means a fallback spun.
class SequenceFractions : public players::FractionSource
{
public:
    explicit SequenceFractions(const std::vector<float> &fractions) : m_fractions(fractions) { }

    float next() override
    {
        // next() has to return a number, and a move that keeps drawing would never come back to
        // the test, so the process is ended here.
        if (m_next == m_fractions.size()) {
            std::fputs("FAIL: a computer move drew every fraction of the sequence and did not end\n", stderr);
            std::abort();
        }
        return m_fractions[m_next++];
    }

private:
    // Not a copy: the sequence must outlive the window that draws from it, as it does in replay().
    const std::vector<float> &m_fractions;
    std::size_t m_next = 0;
};

// The controls of a game window that the events use.
struct GameControls
{
    explicit GameControls(QWidget *game)
        : window(game),
          crossScore(::crossScore(*game)),
          circleScore(::circleScore(*game)),
          restart(restartButton(*game)),
          again(againItem(*game)),
          otherGame(switchButton(*game))
    {
        for (int i = 0; i < 9; ++i)
            cells[i] = cell(*game, i);
    }

    // The board as the model writes it, "XO.......".
    QString board() const { return rows(::board(*window)).remove(u'|'); }

    // An empty caption converts to 0, so a score not yet written counts as none.
    int score() const { return crossScore->text().toInt() + circleScore->text().toInt(); }

    QWidget *window;
    std::array<widgets::BoardCell *, 9> cells{};
    widgets::ValueLabel *crossScore;
    widgets::ValueLabel *circleScore;
    QPushButton *restart;
    QAction *again;
    QPushButton *otherGame;
};

struct VersusControls : GameControls
{
    explicit VersusControls(QWidget *game) : GameControls(game)
    {
        // Level n is kept at index n - 1, which is how applyReal() looks it up.
        for (int i = 0; i < 3; ++i)
            levels[i] = level(*game, i + 1);
        userStarts = ::userStarts(*game);
        timer = replyTimer(*game);
    }

    std::array<QRadioButton *, 3> levels{};
    QCheckBox *userStarts;
    QTimer *timer;
};

// The windows leave a score of zero blank, so 0 becomes an empty text and 3 becomes "3".
QString caption(int score)
{
    return score == 0 ? QString() : QString::number(score);
}

QString written(const model::Cells &cells)
{
    return QString::fromLatin1(cells.data(), int(cells.size()));
}

// The real windows and the model side by side, for one sequence.
class Run
{
public:
    // Members are built in the order of their declaration, whatever this list says. The boxes must
    // come before the two models that are given them, and the rig before the controls, which are
    // looked up in windows the rig shows. The sequence is held by reference and must outlive the
    // Run.
    explicit Run(const Sequence &sequence)
        : versusModel(boxes, sequence.fractions),
          m_rig([&sequence] { return std::make_unique<SequenceFractions>(sequence.fractions); }),
          m_twoPlayer(&m_rig.windows.show<game::frmUnoVsUno>()),
          m_versus(&m_rig.windows.show<versus::frmVSMaquina>())
    {
        // Either side can thus get a tick in the middle of its own message, at the same point of
        // the event being applied.
        m_rig.messages.onShow = [this](const QString &) { whileRealMessageShown(); };
        boxes.whileOpen = [this] { whileModelMessageShown(); };
        // Ticks come only from the sequence, never from the clock.
        m_versus.timer->setInterval(24 * 60 * 60 * 1000);
    }

    // Applies one event to both sides; an empty answer means they still agree.
    std::optional<std::string> apply(const Event &event)
    {
        // The state before the event is kept for the invariants. A game counts as decided once the
        // two scores together exceed their sum at the last restart.
        const QString boardBefore = m_versus.board();
        const bool decidedBefore = m_versus.score() > m_versusScoreAtRestart;
        const int restartsBefore = versusModel.restarts;
        // Set for both sides alike and cleared after them, so the message callbacks tick only for
        // the event that asked for it.
        m_tickWhileShown = event.tickWhileMessageShown;

        applyReal(event);
        applyModel(event);
        m_tickWhileShown = false;

        // The invariants take the number of restarts from the model, so they are checked only
        // after both sides have been found to agree.
        if (auto difference = compare())
            return difference;
        return checkInvariants(event, boardBefore, decidedBefore, restartsBefore);
    }

    model::MessageBoxPresenter boxes;
    model::TwoPlayerWindow twoPlayerModel{boxes};
    model::VersusWindow versusModel;

private:
    // Whether a user could make the event now: in an open window, and closing a window
    // only while the other one stays open, so the program does not end.
    static bool possible(Kind kind, bool versusOpen, bool twoPlayerOpen)
    {
        if (kind == Kind::CloseVersus || kind == Kind::CloseTwoPlayer)
            return versusOpen && twoPlayerOpen;
        // An event without a window of its own, a tick, passes both tests.
        return (!inVersusWindow(kind) || versusOpen) && (!inTwoPlayerWindow(kind) || twoPlayerOpen);
    }

    void applyReal(const Event &event)
    {
        // Asked when the event runs, not when it was queued. If a tick's waiting events are "close
        // versus" and then "versus click 4", the close makes the click impossible and it is
        // dropped. applyModel() does the same from the model's state.
        if (!possible(event.kind, m_versus.window->isVisible(), m_twoPlayer.window->isVisible()))
            return;
        switch (event.kind) {
        case Kind::VersusClick:
            // Emitting the signal directly needs no mouse position and no drawn cell.
            emit m_versus.cells[event.argument]->clicked();
            break;
        case Kind::VersusRestart:
            m_versus.restart->click();
            break;
        case Kind::VersusAgain:
            m_versus.again->trigger();
            break;
        case Kind::ToggleUserStarts:
            m_versus.userStarts->click();
            break;
        case Kind::ChooseLevel:
            m_versus.levels[event.argument - 1]->click();
            break;
        case Kind::CloseVersus:
            m_versus.window->close();
            break;
        case Kind::ShowTwoPlayer:
            m_versus.otherGame->click();
            break;
        case Kind::TwoPlayerClick:
            emit m_twoPlayer.cells[event.argument]->clicked();
            break;
        case Kind::TwoPlayerRestart:
            m_twoPlayer.restart->click();
            break;
        case Kind::TwoPlayerAgain:
            m_twoPlayer.again->trigger();
            break;
        case Kind::CloseTwoPlayer:
            m_twoPlayer.window->close();
            break;
        case Kind::ShowVersus:
            m_twoPlayer.otherGame->click();
            break;
        case Kind::Tick:
            tickReal(event.waiting);
            break;
        }
    }

    // Queues the waiting events, ticks, and then lets whatever is still waiting run.
    void tickReal(const std::vector<Event> &waiting)
    {
        // Queued calls wait for the event loop: they run during the tick if the window processes
        // events there, and otherwise in processEvents() below. Each lambda copies its event
        // because it runs after this loop has moved on.
        for (const Event &event : waiting)
            QMetaObject::invokeMethod(
                    m_versus.window, [this, event] { applyReal(event); }, Qt::QueuedConnection);
        deliverTick(m_versus.timer);
        QCoreApplication::processEvents();
    }

    void applyModel(const Event &event)
    {
        // Uses the model's own idea of which windows are open, so a wrong state in the real
        // windows shows up as a difference instead of being copied over.
        if (!possible(event.kind, versusModel.open, twoPlayerModel.open))
            return;
        switch (event.kind) {
        case Kind::VersusClick:
            versusModel.clickCell(event.argument);
            break;
        case Kind::VersusRestart:
        case Kind::VersusAgain:
            versusModel.restart();
            break;
        case Kind::ToggleUserStarts:
            versusModel.userStarts = !versusModel.userStarts;
            break;
        case Kind::ChooseLevel:
            // The model's levels count from 0, so argument 1 becomes Level(0).
            versusModel.level = model::Level(event.argument - 1);
            break;
        case Kind::CloseVersus:
            versusModel.open = false;
            break;
        case Kind::ShowTwoPlayer:
            twoPlayerModel.open = true;
            break;
        case Kind::TwoPlayerClick:
            twoPlayerModel.clickCell(event.argument);
            break;
        case Kind::TwoPlayerRestart:
        case Kind::TwoPlayerAgain:
            twoPlayerModel.restart();
            break;
        case Kind::CloseTwoPlayer:
            twoPlayerModel.open = false;
            break;
        case Kind::ShowVersus:
            versusModel.open = true;
            break;
        case Kind::Tick:
            tickModel(event.waiting);
            break;
        }
    }

    // The waiting events run wherever a fallback lets events in, or else after the tick.
    void tickModel(const std::vector<Event> &waiting)
    {
        m_waiting.insert(m_waiting.end(), waiting.begin(), waiting.end());
        // With the timer off there is no tick, but the waiting events still run afterwards, just
        // as processEvents() runs them on the real side.
        if (versusModel.timerEnabled)
            versusModel.timerTick([this] { runWaitingEvents(); });
        runWaitingEvents();
    }

    void runWaitingEvents()
    {
        while (!m_waiting.empty()) {
            // The event is copied and removed before it is applied. Applying it can open a message
            // box whose tick enters this function again; an event still in the queue would then
            // run twice.
            const Event event = m_waiting.front();
            m_waiting.pop_front();
            applyModel(event);
        }
    }

    void whileRealMessageShown()
    {
        if (m_tickWhileShown)
            deliverTick(m_versus.timer);
    }

    void whileModelMessageShown()
    {
        // The tick reaches the model as a plain call, so whether the timer is enabled has to be
        // asked first.
        if (m_tickWhileShown && versusModel.timerEnabled)
            versusModel.timerTick([this] { runWaitingEvents(); });
    }

    // Returns the first difference as a sentence for the report, or nothing if both sides agree.
    std::optional<std::string> compare() const
    {
        const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
        const struct
        {
            const char *what;
            QString real, expected;
        } checks[] = {
                {"versus board", m_versus.board(), written(versusModel.cells)},
                {"versus reply timer", flag(m_versus.timer->isActive()), flag(versusModel.timerRuns())},
                {"versus cross score", m_versus.crossScore->text(), caption(versusModel.scores.cross)},
                {"versus circle score", m_versus.circleScore->text(), caption(versusModel.scores.circle)},
                {"versus window open", flag(m_versus.window->isVisible()), flag(versusModel.open)},
                {"two-player board", m_twoPlayer.board(), written(twoPlayerModel.cells)},
                {"two-player cross score", m_twoPlayer.crossScore->text(), caption(twoPlayerModel.scores.cross)},
                {"two-player circle score", m_twoPlayer.circleScore->text(), caption(twoPlayerModel.scores.circle)},
                {"two-player window open", flag(m_twoPlayer.window->isVisible()), flag(twoPlayerModel.open)},
        };
        for (const auto &check : checks) {
            if (check.real != check.expected)
                return "the " + std::string(check.what) + " is \"" + check.real.toStdString() + "\", the model says \""
                        + check.expected.toStdString() + "\"";
        }
        // The whole list is compared, so a message that is missing, repeated or out of order
        // counts as a difference.
        QStringList expected;
        for (const std::string &message : boxes.shown)
            expected.append(QString::fromStdString(message));
        if (m_rig.messages.shown != expected)
            return "the messages are \"" + m_rig.messages.shown.join(" / ").toStdString() + "\", the model says \""
                    + expected.join(" / ").toStdString() + "\"";
        return std::nullopt;
    }

    // Rules that hold whatever the model says, on the windows alone.
    std::optional<std::string> checkInvariants(const Event &event, const QString &boardBefore, bool decidedBefore,
                                               int restartsBefore)
    {
        const bool restarted = versusModel.restarts != restartsBefore;
        // Once a game is decided its board must stay as it is until a restart.
        if (decidedBefore && !restarted && m_versus.board() != boardBefore)
            return "a mark landed on a decided board";
        // Applies only to a tick without restart or waiting events, since otherwise more than the
        // tick itself may have changed the board.
        if (event.kind == Kind::Tick && !restarted && event.waiting.empty()
            && m_versus.board().count(u'X') > boardBefore.count(u'X') + 1)
            return "one tick placed more than one cross";
        // The new game is measured from the scores as they stand now. From a sum of 2, one win
        // makes 3; reaching 4 without a restart means that a game was scored twice.
        if (restarted)
            m_versusScoreAtRestart = m_versus.score();
        if (m_versus.score() > m_versusScoreAtRestart + 1)
            return "one game was scored twice";
        // possible() lets a window close only while the other is open, so no sequence may reach
        // the program's end.
        if (m_rig.programEnd.ends != 0)
            return "the program ended while a window was open";
        return std::nullopt;
    }

    TestRig m_rig;
    GameControls m_twoPlayer;
    VersusControls m_versus;
    bool m_tickWhileShown = false;
    std::deque<Event> m_waiting;
    int m_versusScoreAtRestart = 0;
};

struct Failure
{
    std::size_t event;
    std::string what;
};

// Builds new windows and a new model for each call, so nothing carries over from an earlier
// sequence. Stops at the first difference; later events are not applied.
std::optional<Failure> replay(const Sequence &sequence)
{
    Run run(sequence);
    for (std::size_t i = 0; i < sequence.events.size(); ++i) {
        if (auto what = run.apply(sequence.events[i]))
            return Failure{i, *what};
    }
    return std::nullopt;
}

// Drops events, and events waiting inside ticks, as long as the sequence still fails.
Sequence shrink(Sequence sequence)
{
    // Expects a sequence that fails and keeps it failing: a candidate replaces it only if its own
    // replay fails, though perhaps with another message. Passes repeat until one removes nothing,
    // because dropping a late event can make an earlier one unnecessary.
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t i = 0; i < sequence.events.size(); ++i) {
            Sequence candidate = sequence;
            candidate.events.erase(candidate.events.begin() + std::ptrdiff_t(i));
            if (replay(candidate)) {
                sequence = std::move(candidate);
                smaller = true;
                // The next event has moved into this place, so the index must stay. At 0 the
                // unsigned value wraps round and the loop's ++i brings it back to 0.
                --i;
                continue;
            }
            for (std::size_t j = 0; j < sequence.events[i].waiting.size(); ++j) {
                candidate = sequence;
                auto &waiting = candidate.events[i].waiting;
                waiting.erase(waiting.begin() + std::ptrdiff_t(j));
                if (replay(candidate)) {
                    sequence = std::move(candidate);
                    smaller = true;
                    // At most one waiting event goes per tick and pass; the rest get their turn in
                    // the next pass.
                    break;
                }
            }
        }
    }
    return sequence;
}

std::string report(std::uint32_t seed, const Sequence &failing)
{
    const Sequence shortest = shrink(failing);
    // Dereferenced without a test because shrink() returns a sequence that still fails; report()
    // must therefore be called only with a failing one.
    const Failure failure = *replay(shortest);
    std::string text = "sequence of seed " + std::to_string(seed) + " fails; replay it with\n    BOLMIRA_EVENTS_SEED="
            + std::to_string(seed) + " " + QCoreApplication::applicationFilePath().toStdString() + "\nshrunk to:\n";
    // Lists the events from 1 up to and including the one that failed. The seed given above
    // replays the sequence as first made, not this shortened one.
    for (std::size_t i = 0; i <= failure.event; ++i)
        text += "  " + std::to_string(i + 1) + ". " + describe(shortest.events[i]) + "\n";
    return text + "after the last event " + failure.what;
}

} // namespace

class ModelEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsFollowTheModelUnderRandomEvents_data();
    void windowsFollowTheModelUnderRandomEvents();
};

// The same seeds on every run, so that a run fails or passes for the code alone. Fresh
// seeds come on request, BOLMIRA_FRESH_SEEDS=N sequences of them; one seed replays alone.
void ModelEventsTest::windowsFollowTheModelUnderRandomEvents_data()
{
    QTest::addColumn<std::uint32_t>("firstSeed");
    QTest::addColumn<int>("sequences");

    if (qEnvironmentVariableIsSet("BOLMIRA_EVENTS_SEED")) {
        // Text that is not a number converts to 0 and so replays seed 0.
        const std::uint32_t seed = qEnvironmentVariable("BOLMIRA_EVENTS_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed << 1;
        // A replay leaves out the fixed and the fresh seeds.
        return;
    }
    // The row covers 20261222 to 20271221, as each sequence takes the next seed.
    const std::uint32_t fixed = 20261222;
    QTest::addRow("10000 fixed seeds from %u", fixed) << fixed << 10000;
    // An unset or non-numeric variable reads as 0 and adds no row.
    if (const int fresh = qEnvironmentVariableIntValue("BOLMIRA_FRESH_SEEDS"); fresh > 0) {
        const std::uint32_t first = std::random_device()();
        QTest::addRow("%d fresh seeds from %u", fresh, first) << first << fresh;
    }
}

void ModelEventsTest::windowsFollowTheModelUnderRandomEvents()
{
    QFETCH(std::uint32_t, firstSeed);
    QFETCH(int, sequences);

    for (int i = 0; i < sequences; ++i) {
        // Unsigned addition wraps, so a fresh first seed close to the 32-bit limit simply goes on
        // from 0.
        const std::uint32_t seed = firstSeed + std::uint32_t(i);
        const Sequence sequence = randomSequence(seed);
        // QFAIL returns from the test, so only the row's first failing sequence is shrunk and
        // reported.
        if (replay(sequence))
            QFAIL(report(seed, sequence).c_str());
    }
}

QTEST_MAIN(ModelEventsTest)
#include "tst_model_events.moc"
