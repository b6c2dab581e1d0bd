// Random sequences of user events, applied both to the real game windows and to the
// reference model in model/, compared after every event. A failing sequence is shrunk
// to a short one and printed with the seed that replays it:
//     BOLMIRA_EVENTS_SEED=<seed> tst_model_events

#include "fakes.h"
#include "gamecontrols.h"
#include "model/gamemodel.h"

#include "game/controls.h"
#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

enum class Kind {
    VersusClick, VersusRestart, VersusAgain, ToggleUserStarts, ChooseLevel, Tick,
    TwoPlayerClick, TwoPlayerRestart, TwoPlayerAgain, ShowVersus, ShowTwoPlayer,
};

struct Event {
    Event(Kind what, int which = 0)
        : kind(what)
        , argument(which)
    {
    }

    Kind kind;
    int argument;
    // Only a tick while its window lets waiting events in: the events waiting then.
    std::vector<Event> waiting;
    // A tick of the reply timer, if armed, while this event's message box is open.
    bool tickWhileMessageShown = false;
};

struct Sequence {
    std::vector<Event> events;
    std::vector<float> fractions;
};

std::string describe(const Event &event)
{
    static const char *const names[] = {
        "versus click", "versus restart", "versus menu restart", "toggle user starts", "level",
        "tick", "two-player click", "two-player restart", "two-player menu restart",
        "show versus", "show two-player",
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

Event randomEvent(std::mt19937 &random, bool nested)
{
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> cell(0, 8);
    const int roll = percent(random);
    Event event{Kind::VersusClick};
    if (roll < 30)
        event = {Kind::VersusClick, cell(random)};
    else if (roll < 35)
        event = {Kind::VersusRestart};
    else if (roll < 38)
        event = {Kind::VersusAgain};
    else if (roll < 43)
        event = {Kind::ToggleUserStarts};
    else if (roll < 49)
        event = {Kind::ChooseLevel, std::uniform_int_distribution<int>(1, 3)(random)};
    else if (roll < 64)
        event = {Kind::TwoPlayerClick, cell(random)};
    else if (roll < 67)
        event = {Kind::TwoPlayerRestart};
    else if (roll < 69)
        event = {Kind::TwoPlayerAgain};
    else if (roll < 71)
        event = {Kind::ShowVersus};
    else if (roll < 73)
        event = {Kind::ShowTwoPlayer};
    else if (!nested)
        event = {Kind::Tick};
    else
        event = {Kind::VersusClick, cell(random)};

    if (!nested && event.kind == Kind::Tick && percent(random) < 40) {
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < count; ++i)
            event.waiting.push_back(randomEvent(random, true));
    }
    if (!nested && percent(random) < 30)
        event.tickWhileMessageShown = true;
    return event;
}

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
        if (bits(random) % 5 == 0)
            sequence.fractions.push_back((float(bits(random) % 8) + 0.5f) / 8.0f);
        else
            sequence.fractions.push_back(float(bits(random)) / float(1u << 24));
    }
    return sequence;
}

// Hands the window the same fractions the model gets. Running out means a fallback spun.
class SequenceFractions : public FractionSource
{
public:
    explicit SequenceFractions(const std::vector<float> &fractions)
        : m_fractions(fractions)
    {
    }

    float next() override
    {
        if (m_next == m_fractions.size()) {
            std::fputs("FAIL: a computer move drew every fraction of the sequence and did not end\n", stderr);
            std::abort();
        }
        return m_fractions[m_next++];
    }

private:
    const std::vector<float> &m_fractions;
    std::size_t m_next = 0;
};

QString caption(int score)
{
    return score == 0 ? QString() : QString::number(score);
}

QString written(const model::Cells &cells)
{
    QString text;
    for (char c : cells)
        text += c == '.' ? QString() : QString(QLatin1Char(c));
    return text;
}

// The real windows and the model side by side, for one sequence.
class Run
{
public:
    explicit Run(const Sequence &sequence)
        : m_rig([&sequence] { return std::make_unique<SequenceFractions>(sequence.fractions); })
    {
        versusModel.fractions.assign(sequence.fractions.begin(), sequence.fractions.end());
        m_rig.messages.onShow = [this](const QString &) { whileRealMessageShown(); };
        journal.whileShown = [this] { whileModelMessageShown(); };

        twoPlayer = &m_rig.windows.show<frmUnoVsUno>();
        versus = &m_rig.windows.show<frmVSMaquina>();
        // Ticks come only from the sequence, never from the clock.
        replyTimer(*versus)->setInterval(24 * 60 * 60 * 1000);
    }

    // Applies one event to both sides; an empty answer means they still agree.
    std::optional<std::string> apply(const Event &event)
    {
        const QString boardBefore = versusBoard();
        const bool decidedBefore = versusModel.gameOver;
        const int gameBefore = versusModel.game;
        m_tickWhileShown = event.tickWhileMessageShown;
        m_messageInvariant.clear();

        applyReal(event);
        applyModel(event);
        m_tickWhileShown = false;

        if (!m_messageInvariant.empty())
            return m_messageInvariant;
        if (auto difference = compare())
            return difference;
        return checkInvariants(event, boardBefore, decidedBefore, gameBefore);
    }

    model::Journal journal;
    model::TwoPlayers twoPlayerModel{journal};
    model::Versus versusModel{journal};

private:
    void applyReal(const Event &event)
    {
        switch (event.kind) {
        case Kind::VersusClick:
            emit cell(*versus, event.argument)->clicked();
            break;
        case Kind::VersusRestart:
            restartButton(*versus)->click();
            break;
        case Kind::VersusAgain:
            againItem(*versus)->trigger();
            break;
        case Kind::ToggleUserStarts:
            userStarts(*versus)->click();
            break;
        case Kind::ChooseLevel:
            level(*versus, event.argument)->click();
            break;
        case Kind::Tick:
            tickReal(event.waiting);
            break;
        case Kind::TwoPlayerClick:
            emit twoPlayer->findChild<ClickableLabel *>(QStringLiteral("lbl(%1)").arg(event.argument))->clicked();
            break;
        case Kind::TwoPlayerRestart:
            twoPlayer->findChild<QPushButton *>(QStringLiteral("cmdReiniciar"))->click();
            break;
        case Kind::TwoPlayerAgain:
            twoPlayer->findChild<QAction *>(QStringLiteral("mnuAgain"))->trigger();
            break;
        case Kind::ShowVersus:
            twoPlayer->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            break;
        case Kind::ShowTwoPlayer:
            switchButton(*versus)->click();
            break;
        }
    }

    // Queues the waiting events, ticks, and then lets whatever is still waiting run.
    void tickReal(const std::vector<Event> &waiting)
    {
        for (const Event &event : waiting)
            QMetaObject::invokeMethod(versus, [this, event] { applyReal(event); }, Qt::QueuedConnection);
        fireRealTick();
        QCoreApplication::processEvents();
    }

    void fireRealTick()
    {
        if (replyTimer(*versus)->isActive())
            QMetaObject::invokeMethod(replyTimer(*versus), "timeout", Qt::DirectConnection);
    }

    void applyModel(const Event &event)
    {
        switch (event.kind) {
        case Kind::VersusClick:
            versusModel.click(event.argument);
            break;
        case Kind::VersusRestart:
        case Kind::VersusAgain:
            versusModel.restart();
            break;
        case Kind::ToggleUserStarts:
            versusModel.userStarts = !versusModel.userStarts;
            break;
        case Kind::ChooseLevel:
            versusModel.level = model::Level(event.argument - 1);
            break;
        case Kind::Tick:
            tickModel(event.waiting);
            break;
        case Kind::TwoPlayerClick:
            twoPlayerModel.click(event.argument);
            break;
        case Kind::TwoPlayerRestart:
        case Kind::TwoPlayerAgain:
            twoPlayerModel.restart();
            break;
        case Kind::ShowVersus:
        case Kind::ShowTwoPlayer:
            break;
        }
    }

    // The waiting events run wherever a fallback lets events in, or else after the tick.
    void tickModel(const std::vector<Event> &waiting)
    {
        m_waiting.insert(m_waiting.end(), waiting.begin(), waiting.end());
        if (versusModel.replyArmed)
            versusModel.tick([this] { letWaitingEventsIn(); });
        letWaitingEventsIn();
    }

    void letWaitingEventsIn()
    {
        while (!m_waiting.empty()) {
            const Event event = m_waiting.front();
            m_waiting.pop_front();
            applyModel(event);
        }
    }

    void whileRealMessageShown()
    {
        if (m_tickWhileShown)
            fireRealTick();
    }

    void whileModelMessageShown()
    {
        if (m_tickWhileShown && versusModel.replyArmed && !versusModel.ticking())
            versusModel.tick([this] { letWaitingEventsIn(); });
    }

    QString versusBoard() const
    {
        QString text;
        for (int i = 0; i < 9; ++i)
            text += cell(*versus, i)->text();
        return text;
    }

    QString twoPlayerBoard() const
    {
        QString text;
        for (int i = 0; i < 9; ++i)
            text += twoPlayer->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i))->text();
        return text;
    }

    std::optional<std::string> compare() const
    {
        const auto differ = [](const char *what, const QString &real, const QString &expected) {
            return "the " + std::string(what) + " is \"" + real.toStdString() + "\", the model says \""
                   + expected.toStdString() + "\"";
        };
        const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
        const struct {
            const char *what;
            QString real, expected;
        } checks[] = {
            {"versus board", versusBoard(), written(versusModel.cells)},
            {"versus reply timer", flag(replyTimer(*versus)->isActive()), flag(versusModel.replyArmed)},
            {"versus cross score", crossScore(*versus)->text(), caption(versusModel.scores.cross)},
            {"versus circle score", circleScore(*versus)->text(), caption(versusModel.scores.circle)},
            {"two-player board", twoPlayerBoard(), written(twoPlayerModel.cells)},
            {"two-player cross score", twoPlayer->findChild<QLabel *>(QStringLiteral("lblX"))->text(),
             caption(twoPlayerModel.scores.cross)},
            {"two-player circle score", twoPlayer->findChild<QLabel *>(QStringLiteral("lblO"))->text(),
             caption(twoPlayerModel.scores.circle)},
        };
        for (const auto &check : checks) {
            if (check.real != check.expected)
                return differ(check.what, check.real, check.expected);
        }
        QStringList expected;
        for (const std::string &message : journal.messages)
            expected.append(QString::fromStdString(message));
        if (m_rig.messages.shown != expected)
            return "the messages are \"" + m_rig.messages.shown.join(" / ").toStdString() + "\", the model says \""
                   + expected.join(" / ").toStdString() + "\"";
        return std::nullopt;
    }

    std::optional<std::string> checkInvariants(const Event &event, const QString &boardBefore, bool decidedBefore,
                                               int gameBefore)
    {
        const bool restarted = versusModel.game != gameBefore;
        if (decidedBefore && !restarted && versusBoard() != boardBefore)
            return "a mark landed on a decided board";
        if (event.kind == Kind::Tick && !restarted && event.waiting.empty()
            && versusBoard().count(u'X') > boardBefore.count(u'X') + 1)
            return "one tick placed more than one cross";
        if (restarted)
            m_versusScoreAtRestart = versusScore();
        if (versusScore() > m_versusScoreAtRestart + 1)
            return "one game was scored twice";
        return std::nullopt;
    }

    int versusScore() const
    {
        return crossScore(*versus)->text().toInt() + circleScore(*versus)->text().toInt();
    }

    TestRig m_rig;
    frmUnoVsUno *twoPlayer = nullptr;
    frmVSMaquina *versus = nullptr;
    bool m_tickWhileShown = false;
    std::deque<Event> m_waiting;
    std::string m_messageInvariant;
    int m_versusScoreAtRestart = 0;
};

struct Failure {
    std::size_t event;
    std::string what;
};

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
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t i = 0; i < sequence.events.size(); ++i) {
            Sequence candidate = sequence;
            candidate.events.erase(candidate.events.begin() + std::ptrdiff_t(i));
            if (replay(candidate)) {
                sequence = std::move(candidate);
                smaller = true;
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
    const Failure failure = *replay(shortest);
    std::string text = "sequence of seed " + std::to_string(seed) + " fails (replay with BOLMIRA_EVENTS_SEED="
                       + std::to_string(seed) + "); shrunk to:\n";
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

void ModelEventsTest::windowsFollowTheModelUnderRandomEvents_data()
{
    QTest::addColumn<std::uint32_t>("firstSeed");
    QTest::addColumn<int>("sequences");

    if (const char *replaySeed = std::getenv("BOLMIRA_EVENTS_SEED")) {
        QTest::newRow("replay") << std::uint32_t(std::strtoul(replaySeed, nullptr, 10)) << 1;
        return;
    }
    QTest::newRow("fixed seeds") << std::uint32_t(20261222) << 10000;
    const std::uint32_t fresh = std::random_device()();
    QTest::newRow(qPrintable(QStringLiteral("fresh seeds from %1").arg(fresh))) << fresh << 1000;
}

void ModelEventsTest::windowsFollowTheModelUnderRandomEvents()
{
    QFETCH(std::uint32_t, firstSeed);
    QFETCH(int, sequences);

    for (int i = 0; i < sequences; ++i) {
        const std::uint32_t seed = firstSeed + std::uint32_t(i);
        const Sequence sequence = randomSequence(seed);
        if (replay(sequence))
            QFAIL(report(seed, sequence).c_str());
    }
}

QTEST_MAIN(ModelEventsTest)
#include "tst_model_events.moc"
