#pragma once

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QTimer;

namespace game {
class Navigator;
}
namespace widgets {
struct LayoutRow;
}

namespace app {

// The start-up window: gives way to the mode selection after 1500 ms, or ends the
// program when a key that types a character is pressed.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(game::Navigator &navigator);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::vector<widgets::LayoutRow> controlRows() const;
    void load();
    void tick();

    game::Navigator &m_navigator;
    // Frame1 and Timer1 keep the names the splash has always given them.
    QFrame *Frame1;
    QLabel *imgLogo;
    QLabel *lblLicenseTo;
    QLabel *lblCompanyProduct;
    QLabel *lblProductName;
    QLabel *lblPlatform;
    QLabel *lblVersion;
    QLabel *lblCopyright;
    QLabel *lblCompany;
    QLabel *lblWarning;
    QTimer *Timer1;
};

} // namespace app
