#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class Navigator;

// The mode selection: two players on one computer, or the user against the computer.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(Navigator &navigator);

private:
    Navigator &m_navigator;
    QLabel *Label1;
    QLabel *imgLogo;
    QPushButton *cmdUnoUno;
    QPushButton *cmdVsMaquina;
    QPushButton *Command1;
};
