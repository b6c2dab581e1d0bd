#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class Windows;

// The about window: the program's title and version.
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    explicit frmAbout(Windows &windows);

private:
    void load();

    Windows &m_windows;
    QLabel *lblVersion;
    QPushButton *cmdOK;
};
