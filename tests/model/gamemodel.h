#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A reference model of the two game windows' rules, kept apart from the windows'
// code so that the event tests compare two independent readings of the same rules.
// Boards are nine characters, 'X', 'O' or '.', index 3 * row + column.
namespace model {

using Cells = std::array<char, 9>;

struct Scores {
    int cross = 0;
    int circle = 0;
};

// Every message either window shows, in order. `whileShown` runs while a message is
// open, the moment at which a timer of another window could still tick.
struct Journal {
    void show(const std::string &text);

    std::vector<std::string> messages;
    std::function<void()> whileShown;
};

// Two people on one computer.
class TwoPlayers
{
public:
    explicit TwoPlayers(Journal &journal)
        : m_journal(journal)
    {
    }

    void click(int cell);
    void restart();

    Cells cells = emptyCells();
    bool circleTurn = false;
    bool gameOver = false;
    Scores scores;

    static Cells emptyCells();

private:
    Journal &m_journal;
};

enum class Level { Low, Medium, High };

// The user, with "O", against the computer, with "X". The computer's draws take
// fractions from `fractions`, the same script the window under test is given.
class Versus
{
public:
    // Runs whatever events are waiting, where the computer's random fallback lets them in.
    using LetEventsIn = std::function<void()>;

    explicit Versus(Journal &journal)
        : m_journal(journal)
    {
    }

    void click(int cell);
    void restart();
    // One tick of the reply timer; a tick never starts while another one runs.
    void tick(const LetEventsIn &letEventsIn);
    bool ticking() const { return m_ticking; }

    Cells cells = TwoPlayers::emptyCells();
    bool gameOver = false;
    std::uint8_t moveCount = 0;
    Scores scores;
    bool replyArmed = true;
    bool userStarts = false;
    Level level = Level::Medium;
    std::deque<float> fractions;

    // Counts every game, so a move knows when a restart came in the middle of it.
    int game = 0;

private:
    Journal &m_journal;
    bool m_ticking = false;

    bool check();
    void moveLow();
    void moveMedium(const LetEventsIn &letEventsIn);
    void moveHigh(const LetEventsIn &letEventsIn);
    int draw();
};

// The first line of three equal marks, cross before circle on each line; '.' when none.
char winner(const Cells &cells);

} // namespace model
