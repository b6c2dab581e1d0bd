#pragma once

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

// The board's nine squares as a game window's client area draws them, read from its pixels:
// the grid lines are the runs of the window-text colour at least `gridLength` pixels long,
// and the squares end where the lines end. Each square spans from its left and top grid
// lines, included, to the next ones, left out.
inline std::array<QRect, 9> drawnSquares(QWidget *client, int gridLength = 90)
{
    const QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ink = QApplication::palette().color(QPalette::WindowText).rgb();
    // Lines across `count` rows or columns, each with the first and the last pixel of its run.
    struct Line {
        int at, from, to;
    };
    const auto lines = [&](int count, int length, auto pixel) {
        std::vector<Line> found;
        for (int at = 0; at < count; ++at) {
            int start = 0;
            for (int i = 0; i <= length; ++i) {
                if (i < length && pixel(at, i) == ink)
                    continue;
                if (i - start >= gridLength)
                    found.push_back({at, start, i - 1});
                start = i + 1;
            }
        }
        return found;
    };
    const std::vector<Line> vertical =
        lines(image.width(), image.height(), [&](int x, int y) { return image.pixel(x, y); });
    const std::vector<Line> horizontal =
        lines(image.height(), image.width(), [&](int y, int x) { return image.pixel(x, y); });
    if (vertical.size() != 2 || horizontal.size() != 2)
        return {};
    const int columns[] = {horizontal[0].from, vertical[0].at, vertical[1].at, horizontal[0].to + 1};
    const int rows[] = {vertical[0].from, horizontal[0].at, horizontal[1].at, vertical[0].to + 1};
    std::array<QRect, 9> squares;
    for (int i = 0; i < 9; ++i)
        squares[i] = QRect(QPoint(columns[i % 3], rows[i / 3]), QPoint(columns[i % 3 + 1] - 1, rows[i / 3 + 1] - 1));
    return squares;
}
