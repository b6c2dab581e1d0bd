#include "game/gamewindow.h"

#include "app/frmAbout.h"
#include "app/windows.h"
#include "game/controls.h"
#include "game/results.h"
#include "game/twips.h"

#include <QFont>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Columns start at Left 2160, 2760, 3360 and rows at Top 1080, 1560, 2160.
const int cellLeft[] = {2160, 2760, 3360};
const int cellTop[] = {1080, 1560, 2160};

struct CellSize {
    int width, height;
};
const CellSize cellSize[9] = {
    {0, 375}, {375, 495}, {375, 495},
    {375, 495}, {375, 495}, {375, 495},
    {375, 495}, {375, 495}, {375, 375},
};

struct LineEnds {
    int x1, y1, x2, y2;
};
// Line1 .. Line4 draw the grid, Line5 and Line6 divide the scoreboard.
const LineEnds lineEnds[6] = {
    {2640, 1080, 2640, 2640},
    {3240, 1080, 3240, 2640},
    {3720, 1560, 2160, 1560},
    {2160, 2160, 3720, 2160},
    {480, 360, 480, 1560},
    {0, 840, 840, 840},
};

QFont tahoma()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(15.75);
    return font;
}

QLabel *label(QWidget *parent, const QString &caption, QRect twips)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

} // namespace

GameWindow::GameWindow(Windows &windows, const GameWindowLayout &layout)
    : m_windows(windows)
{
    setWindowTitle(QStringLiteral("Bolmira!!!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setFixedSize(twipsSize(layout.client.width(), layout.client.height()));
    setCentralWidget(client);

    for (int i = 0; i < 9; ++i) {
        const int width = i == 0 ? layout.firstCellWidth : cellSize[i].width;
        lbl[i] = new ClickableLabel(client);
        lbl[i]->setGeometry(twipsRect(cellLeft[i % 3], cellTop[i / 3], width, cellSize[i].height));
        lbl[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl[i]->setFont(tahoma());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineEnds &e = lineEnds[i];
        lines[i] = new DrawnLine(client, twipsPoint(e.x1, e.y1), twipsPoint(e.x2, e.y2),
                                 palette().color(QPalette::WindowText));
    }

    Label2 = label(client, QStringLiteral("X"), {120, 360, 255, 375});
    Label3 = label(client, QStringLiteral("O"), {600, 360, 255, 375});
    Label2->setFont(tahoma());
    Label3->setFont(tahoma());
    lblX = label(client, QString(), {120, 960, 255, 375});
    lblO = label(client, QString(), {600, 960, 255, 375});
    Label1 = label(client, QStringLiteral("www.quenvex.com"), layout.webAddress);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont iceAge(QStringLiteral("IceAgeD"));
    iceAge.setPointSize(12);
    Label1->setFont(iceAge);

    cmdReiniciar = new QPushButton(QStringLiteral("Jugar de nuevo"), client);
    cmdReiniciar->setGeometry(twipsRect(3120, 360, 975, 495));
    Command1 = new QPushButton(QString::fromUtf8(layout.switchCaption), client);
    const QRect &s = layout.switchButton;
    Command1->setGeometry(twipsRect(s.x(), s.y(), s.width(), s.height()));

    fef = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuAgain = fef->addAction(QStringLiteral("&Jugar de nuevo"));
    mnuEnd = fef->addAction(QStringLiteral("Salir"));
    mnuEnd->setShortcut(Qt::Key_F4);
    fwefw = menuBar()->addMenu(QStringLiteral("Ayuda"));
    mnuAbout = fwefw->addAction(QStringLiteral("Acerca..."));
    mnuAbout->setShortcut(Qt::Key_F1);

    connect(mnuAbout, &QAction::triggered, this, [this] { m_windows.show<frmAbout>(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { m_windows.endProgram(); });

    nameControls();
    cmdReiniciar->setFocus();
}

// Controls carry their names, so tests and accessibility tools can find them.
void GameWindow::nameControls()
{
    for (int i = 0; i < 9; ++i)
        lbl[i]->setObjectName(QStringLiteral("lbl(%1)").arg(i));
    const std::pair<QObject *, const char *> named[] = {
        {lblX, "lblX"}, {lblO, "lblO"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},
        {cmdReiniciar, "cmdReiniciar"}, {Command1, "Command1"}, {fef, "fef"}, {mnuAgain, "mnuAgain"},
        {mnuEnd, "mnuEnd"}, {fwefw, "fwefw"}, {mnuAbout, "mnuAbout"},
    };
    for (const auto &[control, name] : named)
        control->setObjectName(QLatin1String(name));
}

Board GameWindow::captions() const
{
    Board board{};
    for (int i = 0; i < 9; ++i)
        board[i] = markFromText(lbl[i]->text());
    return board;
}

void GameWindow::announceWin(Mark winner)
{
    gameOver = true;
    m_windows.messages().show(winMessage(winner));
    if (winner == Mark::Cross)
        AddPointX();
    else
        AddPointO();
}

void GameWindow::AddPointO()
{
    lblO->setText(addPoint(lblO->text()));
}

void GameWindow::AddPointX()
{
    lblX->setText(addPoint(lblX->text()));
}
