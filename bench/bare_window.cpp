// The yardstick of bench/probe.sh: the least a Qt Widgets program can be, one
// empty window shown, nothing else. With --label the window shows one line
// of text, which is what it takes to start the font system: the probe shows
// that cost apart.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    if (QCoreApplication::arguments().contains(u"--label"))
        new QLabel(QStringLiteral("Решение квадратных уровнений"), &window);
    window.show();
    return QApplication::exec();
}
