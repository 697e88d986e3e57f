// The yardstick for the program's start-up: a plain Qt main window of about the program's size,
// with a menu bar of three menus and 60 line edits and lists at fixed places, shown and painted
// once. It links Qt Widgets only. bench_startup runs it beside the program; run alone it prints
// the figures of bench/firstpaint.h.

#include "firstpaint.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    QMenuBar *bar = window.menuBar();
    for (const char *title : {"File", "Edit", "View"}) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 4; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }

    auto *content = new QWidget;
    for (int i = 0; i < 60; ++i) {
        const QPoint at(12 + (i % 4) * 144, 12 + (i / 4) * 27);
        QWidget *control = nullptr;
        if (i % 2 == 0) {
            auto *edit = new QLineEdit(content);
            edit->setText(QString::number(i * 10));
            control = edit;
        } else {
            auto *list = new QComboBox(content);
            list->addItems({QStringLiteral("mm"), QStringLiteral("inch"), QStringLiteral("cm"),
                            QStringLiteral("pt")});
            control = list;
        }
        control->setGeometry(QRect(at, QSize(132, 24)));
    }
    content->setFixedSize(596, 432);
    window.setCentralWidget(content);

    firstpaint::Watcher watcher(clock);
    window.show();
    watcher.watch(&window);
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    const int status = QApplication::exec();

    QTextStream out(stdout);
    firstpaint::report(out, watcher);
    return status;
}
