// The yardstick of the start-up benchmark: a bare Qt Widgets program, built with the same
// compiler and flags, that shows two empty windows of the board's and the panel's sizes.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget board(nullptr, Qt::Window | Qt::FramelessWindowHint);
    board.setFixedSize(614, 263);
    board.move(0, 0);
    QWidget panel;
    panel.setFixedSize(353, 173);
    board.show();
    panel.show();
    return QApplication::exec();
}
