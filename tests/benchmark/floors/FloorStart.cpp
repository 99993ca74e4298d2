// The least a start needs: one empty window of the welcome window's size, 404x274. The floor
// against which the program's start to its painted welcome window is timed (see compare.sh).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(404, 274);
    window.show();
    return app.exec();
}
