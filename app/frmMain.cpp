#include "app/frmMain.h"

#include "app/desktoprequests.h"
#include "app/logo.h"
#include "game/navigator.h"
#include "resources/pictures.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/layout.h"
#include "widgets/wrappingbutton.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace app {

frmMain::frmMain(game::Navigator &navigator) : m_navigator(navigator)
{
    // A dialog to a screen reader too, which then reads the welcome line as the window opens,
    // as it does for any dialog's text.
    widgets::setAccessibleRole(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(this);
    imgLogo = new QLabel(this);
    // In tab order.
    cmdUnoUno = new widgets::WrappingButton(QString(), this);
    cmdVsMaquina = new widgets::WrappingButton(QString(), this);
    Command1 = new widgets::WrappingButton(QString(), this);
    const widgets::WindowRow window = {"Bolmira Quenvex",
                                       resources::iconOf(resources::WindowIcon::Main),
                                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                               | widgets::fixedFrame,
                                       {4680, 3195},
                                       widgets::windowFont(),
                                       widgets::buttonColors};
    widgets::place(this, window, controlRows());
    showLogo(imgLogo);

    // Enter presses the button that has the focus, as Space does.
    for (QPushButton *button : {cmdUnoUno, cmdVsMaquina, Command1})
        button->setAutoDefault(true);

    // Each mode button closes this window first; the game window then keeps the program going.
    connect(cmdUnoUno, &QPushButton::clicked, this, [this] {
        close();
        m_navigator.showTwoPlayer();
    });
    connect(cmdVsMaquina, &QPushButton::clicked, this, [this] {
        close();
        m_navigator.showVersus();
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    keepOutOfTaskBar(this);
    cmdUnoUno->setFocus();
}

std::vector<widgets::LayoutRow> frmMain::controlRows() const
{
    return {
            // control, name, caption, {Left, Top, Width, Height}, font, colours, alignment, fit
            {Label1,
             "Label1",
             "Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:",
             {1920, 720, 2415, 735},
             std::nullopt,
             widgets::buttonColors,
             widgets::topLeft,
             widgets::CaptionFit::Wrap},
            {imgLogo, "imgLogo", nullptr, {120, 480, 1455, 1545}},
            {cmdUnoUno, "cmdUnoUno", "Uno contra uno", {0, 2160, 1575, 375}},
            {cmdVsMaquina, "cmdVsMaquina", "Vs la máquina", {1680, 2160, 1335, 375}},
            {Command1, "Command1", "Salir", {3120, 2160, 1215, 375}},
    };
}

} // namespace app
