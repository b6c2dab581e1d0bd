#include "gamemodel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace model {

namespace {

const int lines[8][3] = {
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
};

std::string announcement(char mark)
{
    return mark == 'X' ? "La cruz gana!!!" : "El círculo gana!!!";
}

const char *const reminder = "Presione reiniciar para jugar una nueva partida";

bool hasEmptyCell(const Cells &cells)
{
    return std::find(cells.begin(), cells.end(), '.') != cells.end();
}

// The empty cell of the first line holding two of `mark` and one empty cell, or -1.
int threat(const Cells &cells, char mark)
{
    for (const auto &line : lines) {
        int marks = 0;
        int empty = -1;
        for (int cell : line) {
            if (cells[cell] == mark)
                ++marks;
            else if (cells[cell] == '.')
                empty = cell;
        }
        if (marks == 2 && empty >= 0)
            return empty;
    }
    return -1;
}

} // namespace

void Journal::show(const std::string &text)
{
    messages.push_back(text);
    if (whileShown)
        whileShown();
}

char winner(const Cells &cells)
{
    for (const auto &line : lines) {
        for (char mark : {'X', 'O'}) {
            if (cells[line[0]] == mark && cells[line[1]] == mark && cells[line[2]] == mark)
                return mark;
        }
    }
    return '.';
}

Cells TwoPlayers::emptyCells()
{
    Cells cells;
    cells.fill('.');
    return cells;
}

void TwoPlayers::click(int cell)
{
    if (gameOver) {
        m_journal.show(reminder);
        return;
    }
    if (cells[cell] == '.') {
        cells[cell] = circleTurn ? 'O' : 'X';
        circleTurn = !circleTurn;
    }
    const char mark = winner(cells);
    if (mark != '.') {
        gameOver = true;
        m_journal.show(announcement(mark));
        ++(mark == 'X' ? scores.cross : scores.circle);
    }
}

void TwoPlayers::restart()
{
    gameOver = false;
    cells = emptyCells();
}

void Versus::click(int cell)
{
    if (gameOver) {
        m_journal.show(reminder);
        return;
    }
    if (cells[cell] != '.')
        return;
    cells[cell] = 'O';
    ++moveCount;
    if (!check())
        replyArmed = true;
}

void Versus::restart()
{
    ++game;
    gameOver = false;
    cells = TwoPlayers::emptyCells();
    moveCount = 0;
    replyArmed = !userStarts;
}

void Versus::tick(const LetEventsIn &letEventsIn)
{
    if (m_ticking)
        return;
    m_ticking = true;
    const int thisGame = game;
    if (!gameOver) {
        switch (level) {
        case Level::Low:
            moveLow();
            break;
        case Level::Medium:
            moveMedium(letEventsIn);
            break;
        case Level::High:
            moveHigh(letEventsIn);
            break;
        }
    }
    // A restart let in during the move keeps the timer as it set it, for the new game.
    if (game == thisGame) {
        if (!gameOver)
            check();
        replyArmed = false;
    }
    m_ticking = false;
}

bool Versus::check()
{
    const char mark = winner(cells);
    if (mark == '.')
        return false;
    gameOver = true;
    m_journal.show(announcement(mark));
    ++(mark == 'X' ? scores.cross : scores.circle);
    return true;
}

int Versus::draw()
{
    if (fractions.empty())
        throw std::runtime_error("the script of fractions ran out");
    const float u = fractions.front();
    fractions.pop_front();
    return static_cast<int>(std::lrint(u * 8.0f));
}

void Versus::moveLow()
{
    if (!hasEmptyCell(cells))
        return;
    int cell = draw();
    while (cells[cell] != '.')
        cell = draw();
    cells[cell] = 'X';
    ++moveCount;
}

void Versus::moveMedium(const LetEventsIn &letEventsIn)
{
    ++moveCount;
    const int block = threat(cells, 'O');
    if (block >= 0) {
        cells[block] = 'X';
        return;
    }
    const int thisGame = game;
    for (;;) {
        letEventsIn();
        const int cell = draw();
        // Whatever came in may have decided or restarted the game, or filled the board.
        if (game != thisGame || gameOver || moveCount > 9 || !hasEmptyCell(cells))
            return;
        if (cells[cell] == '.') {
            cells[cell] = 'X';
            return;
        }
    }
}

void Versus::moveHigh(const LetEventsIn &letEventsIn)
{
    ++moveCount;
    const int win = threat(cells, 'X');
    if (win >= 0) {
        cells[win] = 'X';
        return;
    }
    --moveCount;
    moveMedium(letEventsIn);
}

} // namespace model
