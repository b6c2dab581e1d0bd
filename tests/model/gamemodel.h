#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The two game windows' rules, written down once more apart from the windows' code, so that
// the event tests compare two independent readings of them. A board is nine characters,
// 'X', 'O' or '.' for an empty cell, cell 3 * row + column.
namespace model {

using Cells = std::array<char, 9>;

Cells emptyBoard();

// The first complete line in the fixed order, the cross tested before the circle on each
// line: 'X', 'O', or '.' when no line is complete.
char lineScan(const Cells &cells);

// The wins of each mark; a score of 0 shows as a blank caption.
struct Scoreboard
{
    int cross = 0;
    int circle = 0;

    void addPoint(char mark);
};

// Every message box shown, in order. `whileOpen` runs while a box is open: the handler
// that showed it waits, and only a timer could still tick.
struct MessageBoxPresenter
{
    void show(const std::string &text);

    std::vector<std::string> shown;
    std::function<void()> whileOpen;
};

// Two people on one computer, the cross moving first.
class TwoPlayerWindow
{
public:
    explicit TwoPlayerWindow(MessageBoxPresenter &boxes) : m_boxes(boxes) { }

    void clickCell(int cell);
    void restart();

    Cells cells = emptyBoard();
    Scoreboard scores;
    // A closed window keeps its board, scores and flags, and takes clicks again once shown.
    bool open = true;

private:
    MessageBoxPresenter &m_boxes;
    bool m_gameOver = false;
    // Kept across restarts: whoever was due opens the next game.
    bool m_circleTurn = false;
};

enum class Level { Low, Medium, High };

// The user, with "O", against the computer, with "X", which answers on the next tick of
// its timer. The computer draws from `fractions`, one fraction per draw.
class VersusWindow
{
public:
    // Runs the window events that are waiting; the random fallback calls it before each draw.
    using RunWaitingEvents = std::function<void()>;

    VersusWindow(MessageBoxPresenter &boxes, std::vector<float> fractions)
        : m_boxes(boxes), m_fractions(std::move(fractions))
    { }

    void clickCell(int cell);
    void restart();
    void timerTick(const RunWaitingEvents &runWaitingEvents);
    // A pending reply keeps the timer running only while the window is open: a closed window
    // stops it and starts it again when shown.
    bool timerRuns() const { return timerEnabled && open; }

    Cells cells = emptyBoard();
    Scoreboard scores;
    // Closed, the window keeps its game, and a pending reply waits until it is shown again.
    bool open = true;
    bool timerEnabled = true;
    bool userStarts = false;
    Level level = Level::Medium;
    // How many restarts there have been.
    int restarts = 0;

private:
    // How a computer move ended. A move that lets events in can be cut short by them.
    enum class Move { Done, Restarted, Decided, Closed };

    bool checkResult();
    Move machineMoveLow();
    Move machineMoveMedium(const RunWaitingEvents &runWaitingEvents);
    Move machineMoveHigh(const RunWaitingEvents &runWaitingEvents);
    bool completeLineOf(char mark);
    Move randomFallback(const RunWaitingEvents &runWaitingEvents);
    int drawCell();

    MessageBoxPresenter &m_boxes;
    std::vector<float> m_fractions;
    std::size_t m_drawn = 0;
    bool m_gameOver = false;
    std::uint8_t m_moveCount = 0;
    bool m_ticking = false;
};

} // namespace model
