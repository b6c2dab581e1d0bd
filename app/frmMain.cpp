#include "app/frmMain.h"

#include "app/windowmanager.h"
#include "app/windows.h"
#include "game/controls.h"
#include "game/layout.h"
#include "game/twips.h"
#include "resources/pictures.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct ButtonRow {
    QPushButton **control;
    const char *caption;
    QRect twips;
};

} // namespace

frmMain::frmMain(Windows &windows)
    : m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bolmira Quenvex"));
    setWindowIcon(iconOf(WindowIcon::Main));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(4680, 3195));
    setFont(windowFont());

    Label1 = new QLabel(QStringLiteral("Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:"), this);
    Label1->setGeometry(twipsRect(1920, 720, 2415, 735));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLayoutColors(Label1, systemColor::buttonFace, systemColor::buttonText);

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(twipsRect(120, 480, 1455, 1545));
    imgLogo->setPixmap(logoPicture());
    imgLogo->setScaledContents(true);

    // In tab order.
    const ButtonRow buttons[] = {
        // control, caption, {Left, Top, Width, Height}
        {&cmdUnoUno, "Uno contra uno", {0, 2160, 1575, 375}},
        {&cmdVsMaquina, "Vs la máquina", {1680, 2160, 1335, 375}},
        {&Command1, "Salir", {3120, 2160, 1215, 375}},
    };
    for (const ButtonRow &row : buttons) {
        *row.control = new CaptionButton(QString::fromUtf8(row.caption), this);
        (*row.control)->setGeometry(twipsRect(row.twips));
        // Enter presses the button that has the focus, as Space does.
        (*row.control)->setAutoDefault(true);
    }

    // Each mode button closes this window first; the game window then keeps the program going.
    connect(cmdUnoUno, &QPushButton::clicked, this, [this] {
        close();
        m_windows.showTwoPlayer();
    });
    connect(cmdVsMaquina, &QPushButton::clicked, this, [this] {
        close();
        m_windows.showVersus();
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    Label1->setObjectName(QStringLiteral("Label1"));
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    cmdUnoUno->setObjectName(QStringLiteral("cmdUnoUno"));
    cmdVsMaquina->setObjectName(QStringLiteral("cmdVsMaquina"));
    Command1->setObjectName(QStringLiteral("Command1"));
    keepOutOfTaskBar(this);
    cmdUnoUno->setFocus();
}
