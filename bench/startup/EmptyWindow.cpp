// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up benchmark: a plain Qt Widgets window of the game's size
// (a 554 x 508 client area under a menu bar with the game's two menus), and nothing else.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

constexpr QSize ClientSize(554, 508);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Пустое окно"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("Игра"));
    game->addAction(QStringLiteral("Новая игра"));
    game->addAction(QStringLiteral("Выход"), &application, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Правила игры"));
    help->addAction(QStringLiteral("О программе"));
    auto* client = new QWidget(&window);
    client->setFixedSize(ClientSize);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
