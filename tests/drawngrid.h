#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

// The board's nine squares in an image of a game window's client area, read from its pixels:
// the grid lines are the runs of the window-text colour at least `gridLength` pixels long,
// and the squares end where the lines end. Each square spans from its left and top grid
// lines, included, to the next ones, left out. None when the grid is not found.
inline std::array<QRect, 9> drawnSquares(const QImage &image, int gridLength = 90)
{
    const QRgb ink = QApplication::palette().color(QPalette::WindowText).rgb();
    // Lines across `count` rows or columns, each with the first and the last pixel of its run.
    struct Line
    {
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

inline std::array<QRect, 9> drawnSquares(QWidget *client)
{
    return drawnSquares(client->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The bounds of what is drawn in `area` of `image` other than the `background`; empty for nothing.
inline QRect drawnIn(const QImage &image, const QRect &area, QRgb background)
{
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// The squares of `squares`, each inside its grid lines, in which `image` shows anything
// other than the `background`.
inline QList<int> markedSquares(const QImage &image, const std::array<QRect, 9> &squares, QRgb background)
{
    QList<int> marked;
    for (int i = 0; i < 9; ++i)
        if (!drawnIn(image, squares[i].adjusted(1, 1, -1, -1), background).isEmpty())
            marked.append(i);
    return marked;
}
