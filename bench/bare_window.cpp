// The yardsticks of bench/probe.sh: the least a Qt Widgets program can be, one
// empty window shown, nothing else. With --label the window shows one line
// of text, which is what it takes to start the font system: the probe shows
// that cost apart. With --form it is a bare form of a label, a line edit and
// a push button, the least a window with controls to type into can be.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(u"--label")) {
        new QLabel(QStringLiteral("Решение квадратных уровнений"), &window);
    } else if (arguments.contains(u"--form")) {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Решение квадратных уровнений")));
        layout->addWidget(new QLineEdit);
        layout->addWidget(new QPushButton(QStringLiteral("Решить")));
    }
    window.show();
    return QApplication::exec();
}
