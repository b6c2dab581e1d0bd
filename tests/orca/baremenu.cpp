// A bare Qt window with the game windows' menus and a button that holds the focus, so that
// the menus' behaviour under a screen reader can be told apart from Bolmira's own.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ventana de Qt"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&Archivo"));
    file->addAction(QStringLiteral("&Jugar de nuevo"));
    file->addAction(QStringLiteral("Salir"), QKeySequence(Qt::Key_F4), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("Ayuda"))->addAction(QStringLiteral("Acerca..."));
    window.setCentralWidget(new QPushButton(QStringLiteral("Botón")));
    window.show();
    return app.exec();
}
