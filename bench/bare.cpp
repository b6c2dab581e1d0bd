// The reference for the splash: a plain Qt Widgets window of the splash's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(484, 309);
    window.show();
    return app.exec();
}
