#include "gamemodel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace model {

namespace {

// Rows top to bottom, columns left to right, the falling and then the rising diagonal.
constexpr int winLines[8][3] = {
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
};

const std::string reminder = "Presione reiniciar para jugar una nueva partida";

std::string winMessage(char mark)
{
    return mark == 'X' ? "La cruz gana!!!" : "El círculo gana!!!";
}

bool isFull(const Cells &cells)
{
    return std::count(cells.begin(), cells.end(), '.') == 0;
}

} // namespace

Cells emptyBoard()
{
    Cells cells;
    cells.fill('.');
    return cells;
}

char lineScan(const Cells &cells)
{
    for (const auto &line : winLines) {
        for (const char mark : {'X', 'O'}) {
            if (std::all_of(std::begin(line), std::end(line), [&](int cell) { return cells[cell] == mark; }))
                return mark;
        }
    }
    return '.';
}

void Scoreboard::addPoint(char mark)
{
    ++(mark == 'X' ? cross : circle);
}

void MessageBoxPresenter::show(const std::string &text)
{
    shown.push_back(text);
    if (whileOpen)
        whileOpen();
}

// The mark due goes into an empty cell; the lines are scanned after every click.
void TwoPlayerWindow::clickCell(int cell)
{
    if (m_gameOver) {
        m_boxes.show(reminder);
        return;
    }
    if (cells[cell] == '.') {
        cells[cell] = m_circleTurn ? 'O' : 'X';
        m_circleTurn = !m_circleTurn;
    }
    const char winner = lineScan(cells);
    if (winner == '.')
        return;
    m_gameOver = true;
    m_boxes.show(winMessage(winner));
    scores.addPoint(winner);
}

void TwoPlayerWindow::restart()
{
    m_gameOver = false;
    cells = emptyBoard();
}

// The user's "O". A click while a reply is pending is a move too; the reply stays armed.
void VersusWindow::clickCell(int cell)
{
    if (m_gameOver) {
        m_boxes.show(reminder);
        return;
    }
    if (cells[cell] != '.')
        return;
    cells[cell] = 'O';
    ++m_moveCount;
    if (!checkResult())
        timerEnabled = true;
}

// "Empieza el usuario" decides whether the computer opens the new game.
void VersusWindow::restart()
{
    ++restarts;
    m_gameOver = false;
    cells = emptyBoard();
    m_moveCount = 0;
    timerEnabled = !userStarts;
}

// One reply for each arming. The program's choices where the rules leave room: a tick makes
// no move on a decided game; a closed window's reply waits until it is shown again; a move
// that events cut short places nothing; and a restart among those events keeps the timer
// as it set it for its new game.
void VersusWindow::timerTick(const RunWaitingEvents &runWaitingEvents)
{
    if (m_ticking || !open)
        return;
    m_ticking = true;
    const std::uint8_t countBefore = m_moveCount;
    Move move = Move::Decided;
    if (!m_gameOver) {
        switch (level) {
        case Level::Low:
            move = machineMoveLow();
            break;
        case Level::Medium:
            move = machineMoveMedium(runWaitingEvents);
            break;
        case Level::High:
            move = machineMoveHigh(runWaitingEvents);
            break;
        }
    }
    switch (move) {
    case Move::Done:
        checkResult();
        timerEnabled = false;
        break;
    case Move::Decided:
        timerEnabled = false;
        break;
    case Move::Closed:
        m_moveCount = countBefore;
        break;
    case Move::Restarted:
        break;
    }
    m_ticking = false;
}

// The line scan, and on a win its announcement: the flag, the box, then the point.
bool VersusWindow::checkResult()
{
    const char winner = lineScan(cells);
    if (winner == '.')
        return false;
    m_gameOver = true;
    m_boxes.show(winMessage(winner));
    scores.addPoint(winner);
    return true;
}

VersusWindow::Move VersusWindow::machineMoveLow()
{
    if (isFull(cells))
        return Move::Done;
    int cell = drawCell();
    while (cells[cell] != '.')
        cell = drawCell();
    cells[cell] = 'X';
    ++m_moveCount;
    return Move::Done;
}

// Blocks the user's first open two-in-a-row, otherwise draws; counted even when it places nothing.
VersusWindow::Move VersusWindow::machineMoveMedium(const RunWaitingEvents &runWaitingEvents)
{
    ++m_moveCount;
    if (completeLineOf('O'))
        return Move::Done;
    return randomFallback(runWaitingEvents);
}

// Completes its own first two-in-a-row, otherwise hands over to the medium level uncounted.
VersusWindow::Move VersusWindow::machineMoveHigh(const RunWaitingEvents &runWaitingEvents)
{
    ++m_moveCount;
    if (completeLineOf('X'))
        return Move::Done;
    --m_moveCount;
    return machineMoveMedium(runWaitingEvents);
}

// "X" into the empty cell of the first line that holds two of `mark` and one empty cell.
bool VersusWindow::completeLineOf(char mark)
{
    for (const auto &line : winLines) {
        const auto marks =
                std::count_if(std::begin(line), std::end(line), [&](int cell) { return cells[cell] == mark; });
        const auto empty = std::find_if(std::begin(line), std::end(line), [&](int cell) { return cells[cell] == '.'; });
        if (marks == 2 && empty != std::end(line)) {
            cells[*empty] = 'X';
            return true;
        }
    }
    return false;
}

// Each attempt lets the waiting events run, then draws once. What those events did comes
// first: a restart, a decided game or a closed window ends the move without a mark.
VersusWindow::Move VersusWindow::randomFallback(const RunWaitingEvents &runWaitingEvents)
{
    const int game = restarts;
    for (;;) {
        runWaitingEvents();
        const int cell = drawCell();
        if (restarts != game)
            return Move::Restarted;
        if (m_gameOver)
            return Move::Decided;
        if (!open)
            return Move::Closed;
        if (m_moveCount > 9 || isFull(cells))
            return Move::Done;
        if (cells[cell] == '.') {
            cells[cell] = 'X';
            return Move::Done;
        }
    }
}

// The next fraction times 8, rounded to the nearest cell, an exact half to the even one.
int VersusWindow::drawCell()
{
    if (m_drawn == m_fractions.size())
        throw std::logic_error("the computer drew every fraction it was given");
    return static_cast<int>(std::nearbyint(m_fractions[m_drawn++] * 8.0f));
}

} // namespace model
