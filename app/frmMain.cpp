#include "app/frmMain.h"

#include "app/windows.h"
#include "game/frmUnoVsUno.h"
#include "game/twips.h"
#include "versus/frmVSMaquina.h"

#include <QLabel>
#include <QPushButton>

frmMain::frmMain(Windows &windows)
    : m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bolmira Quenvex"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(4680, 3195));

    Label1 = new QLabel(QStringLiteral("Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:"), this);
    Label1->setGeometry(twipsRect(1920, 720, 2415, 735));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgLogo = new QLabel(this);
    imgLogo->setGeometry(twipsRect(120, 480, 1455, 1545));

    cmdUnoUno = new QPushButton(QStringLiteral("Uno contra uno"), this);
    cmdUnoUno->setGeometry(twipsRect(0, 2160, 1575, 375));
    cmdVsMaquina = new QPushButton(QStringLiteral("Vs la máquina"), this);
    cmdVsMaquina->setGeometry(twipsRect(1680, 2160, 1335, 375));
    Command1 = new QPushButton(QStringLiteral("Salir"), this);
    Command1->setGeometry(twipsRect(3120, 2160, 1215, 375));

    // Each mode button closes this window first; the game window then keeps the program going.
    connect(cmdUnoUno, &QPushButton::clicked, this, [this] {
        close();
        m_windows.show<frmUnoVsUno>();
    });
    connect(cmdVsMaquina, &QPushButton::clicked, this, [this] {
        close();
        m_windows.show<frmVSMaquina>();
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    cmdUnoUno->setObjectName(QStringLiteral("cmdUnoUno"));
    cmdVsMaquina->setObjectName(QStringLiteral("cmdVsMaquina"));
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdUnoUno->setFocus();
}
