#pragma once

#include <QMessageBox>

namespace app {

// One message of the program: modal to the whole application, caption "Bolmira", OK only, no
// icon. It belongs to the window that shows it, so that on Windows it has no task-bar button of
// its own, and it appears in the middle of the screen, whichever window it belongs to.
class MessageBox : public QMessageBox
{
public:
    MessageBox(QWidget &owner, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitCaption();
    void centreOnScreen();

    QWidget &m_owner;
};

} // namespace app
