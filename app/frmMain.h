#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace game {
class Navigator;
}
namespace widgets {
struct LayoutRow;
}

namespace app {

// The mode selection: two players on one computer, or the user against the computer.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(game::Navigator &navigator);

private:
    std::vector<widgets::LayoutRow> controlRows() const;

    game::Navigator &m_navigator;
    QLabel *Label1;
    QLabel *imgLogo;
    QPushButton *cmdUnoUno;
    QPushButton *cmdVsMaquina;
    QPushButton *Command1;
};

} // namespace app
