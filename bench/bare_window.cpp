// The yardstick of bench/probe.sh: the least a Qt Widgets program can be, one
// empty window shown, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
