#include "game/gamewindow.h"

#include "game/announcer.h"
#include "game/boardkeys.h"
#include "game/controls.h"
#include "game/layout.h"
#include "game/results.h"
#include "game/twips.h"

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Cell i lies in row i / 3 and column i % 3; the width of lbl(0) is the window's own.
const QRect cellTwips[9] = {
    // {Left, Top, Width, Height}
    {2160, 1080, 0, 375},   {2760, 1080, 375, 495}, {3360, 1080, 375, 495},
    {2160, 1560, 375, 495}, {2760, 1560, 375, 495}, {3360, 1560, 375, 495},
    {2160, 2160, 375, 495}, {2760, 2160, 375, 495}, {3360, 2160, 375, 375},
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
    return layoutFont(QStringLiteral("Tahoma"), 15.75);
}

void styleLabel(QLabel *label, const QFont &font, Qt::Alignment alignment)
{
    label->setFont(font);
    label->setAlignment(alignment);
    setLayoutColors(label, systemColor::buttonFace, systemColor::buttonText);
}

} // namespace

GameWindow::GameWindow(Navigator &navigator, Messages &messages, const GameWindowLayout &layout)
    : m_navigator(navigator)
    , m_messages(messages)
{
    setWindowTitle(QStringLiteral("Bolmira!!!"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setLayoutColors(this, systemColor::buttonFace, systemColor::buttonText);

    auto *client = new QWidget(this);
    client->setFixedSize(twipsSize(layout.client.width(), layout.client.height()));
    setCentralWidget(client);
    // The window is as large as its menu bar and client area, and the user cannot resize it.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < 9; ++i) {
        QRect twips = cellTwips[i];
        if (i == 0)
            twips.setWidth(layout.firstCellWidth);
        const QString where = QStringLiteral("Fila %1, columna %2").arg(i / 3 + 1).arg(i % 3 + 1);
        lbl[i] = new ClickableLabel(where, QStringLiteral("vacía"), client);
        place({lbl[i], "", twips});
        styleLabel(lbl[i], tahoma(), Qt::AlignHCenter | Qt::AlignTop);
    }

    Label2 = new QLabel(client);
    Label3 = new QLabel(client);
    // A blank score reads as none won.
    lblX = new ValueLabel(QStringLiteral("Puntos de la cruz"), QStringLiteral("0"), client);
    lblO = new ValueLabel(QStringLiteral("Puntos del círculo"), QStringLiteral("0"), client);
    Label1 = new QLabel(client);
    cmdReiniciar = new CaptionButton(QString(), client);
    Command1 = new CaptionButton(QString(), client);
    const LayoutRow rows[] = {
        // control, caption, {Left, Top, Width, Height}
        {Label2, "X", {120, 360, 255, 375}},
        {Label3, "O", {600, 360, 255, 375}},
        {lblX, "", {120, 960, 255, 375}},
        {lblO, "", {600, 960, 255, 375}},
        {Label1, "www.quenvex.com", layout.webAddress},
        {cmdReiniciar, "Jugar de nuevo", {3120, 360, 975, 495}},
        {Command1, layout.switchCaption, layout.switchButton},
    };
    for (const LayoutRow &row : rows)
        place(row);
    styleLabel(Label2, tahoma(), Qt::AlignLeft | Qt::AlignTop);
    styleLabel(Label3, tahoma(), Qt::AlignLeft | Qt::AlignTop);
    styleLabel(lblX, windowFont(), Qt::AlignLeft | Qt::AlignTop);
    styleLabel(lblO, windowFont(), Qt::AlignLeft | Qt::AlignTop);
    styleLabel(Label1, layoutFont(QStringLiteral("IceAgeD"), 12), Qt::AlignHCenter | Qt::AlignTop);
    // Enter presses the button that has the focus, as Space does.
    cmdReiniciar->setAutoDefault(true);
    Command1->setAutoDefault(true);
    setTabOrder(cmdReiniciar, Command1);
    boardKeys = new BoardKeys(lbl, this);
    boardKeys->followTabStop(Command1);

    // Every new mark and score is spoken, whoever made it and wherever the focus is.
    auto *announcer = new Announcer(client);
    for (ValueLabel *cell : lbl)
        connect(cell, &ValueLabel::valueSet, announcer, &Announcer::announce);
    for (ValueLabel *score : {lblX, lblO})
        connect(score, &ValueLabel::valueSet, announcer, &Announcer::announce);

    // Drawn last, so the lines lie over the cells they border.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineEnds &e = lineEnds[i];
        lines[i] = new DrawnLine(client, twipsPoint(e.x1, e.y1), twipsPoint(e.x2, e.y2),
                                 layoutColor(systemColor::windowText));
    }

    fef = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuAgain = fef->addAction(QStringLiteral("&Jugar de nuevo"));
    mnuEnd = fef->addAction(QStringLiteral("Salir"));
    mnuEnd->setShortcut(Qt::Key_F4);
    fwefw = menuBar()->addMenu(QStringLiteral("Ayuda"));
    mnuAbout = fwefw->addAction(QStringLiteral("Acerca..."));
    mnuAbout->setShortcut(Qt::Key_F1);

    connect(mnuAbout, &QAction::triggered, this, [this] { m_navigator.showAbout(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { m_navigator.endProgram(); });

    nameControls();
    cmdReiniciar->setFocus();
}

// Controls carry their names, so tests and accessibility tools can find them.
void GameWindow::nameControls()
{
    for (int i = 0; i < 9; ++i)
        lbl[i]->setObjectName(QStringLiteral("lbl(%1)").arg(i));
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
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
    m_messages.show(winMessage(winner));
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
