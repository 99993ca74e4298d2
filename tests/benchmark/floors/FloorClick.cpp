// The least a click that swaps windows needs: an empty 949x312 window that, when clicked, closes
// and shows a new empty 800x600 one. The floor against which opening an editor from the main
// menu is timed (see compare.sh).

#include <QApplication>
#include <QWidget>

namespace {

class First : public QWidget {
protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        close();
        auto* next = new QWidget;
        next->setAttribute(Qt::WA_DeleteOnClose);
        next->resize(800, 600);
        next->show();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    First first;
    first.resize(949, 312);
    first.show();
    return app.exec();
}
